/*
 * Reads a script line by line, splits each line into a command and its arguments, and runs the
 * command. The constructor lets each group of commands register itself in a map by name. Commands
 * advance the game through the session, which throws when the application has ended, so that loops
 * inside a command stop too. An error leaves Run with the line's number and text added.
 */
#include "playtest/session.h"

#include <fmt/format.h>

#include <istream>
#include <ostream>

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/reflect/json.h"
#include "playtest/bot.h"
#include "playtest/drawing_commands.h"
#include "playtest/input_commands.h"
#include "playtest/monkey.h"
#include "playtest/state_commands.h"

namespace Playtest {
namespace {

constexpr std::string_view BLANKS = " \t\r";

}  // namespace

Arguments::Arguments(std::string allText) : text(std::move(allText)) {
    std::string word;
    int depth = 0;
    bool isQuoted = false;
    bool isEscaped = false;
    for (const char c : text) {
        // A stray closing bracket takes the depth below 0, and blanks must still split words then.
        if (!isQuoted && depth <= 0 && BLANKS.find(c) != std::string_view::npos) {
            if (!word.empty()) words.push_back(std::exchange(word, {}));
            continue;
        }
        // Quotes and backslashes stay in the word, because ValueAt parses it as JSON.
        word += c;
        if (c == '"' && !isEscaped) isQuoted = !isQuoted;
        // Set after the quote test, for the next character. In \\" the second backslash is itself
        // escaped, so the quote does end the text.
        isEscaped = c == '\\' && !isEscaped;
        if (!isQuoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    if (!word.empty()) words.push_back(word);
}

Value Arguments::ValueAt(std::size_t index) const {
    try {
        return Json::Parse(Word(index));
    } catch (const ValueError&) {
        // A word that opens like a JSON text, list or map must be a valid one. Thus Idle becomes a
        // text, while [1, is an error.
        if (Word(index).find_first_of("\"[{") == 0) throw;
        return Word(index);
    }
}

Session::Session(HeadlessHost& host, std::ostream& output) : host(host), output(output) {
    AddStateCommands(*this);
    AddBotCommand(*this);
    AddDrawingCommands(*this);
    AddInputCommands(*this);
    AddMonkeyCommand(*this);
}

void Session::Run(std::istream& script) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and remarks count too, so the number matches the script.
        ++number;
        try {
            RunLine(std::string(Engine::Trim(line)));
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("line {}: {}: {}", number, Engine::Trim(line), error.what()));
        }
    }
}

void Session::Add(Command command) {
    // Copied out first, since the command is moved from in the next line.
    std::string name = command.usage.substr(0, command.usage.find(' '));
    commands.emplace(std::move(name), std::move(command));
}

void Session::RunFrame() {
    RunSeconds(host.FrameTime());
}

void Session::RunSeconds(double seconds) {
    host.RunSeconds(seconds);
    if (!host.GetApplication().IsRunning()) throw std::runtime_error("the application has ended");
}

void Session::Print(const std::string& line) {
    // The flush matters, as `kill` ends the process without one.
    output << line << std::endl;
}

void Session::RunLine(const std::string& line) {
    if (line.empty() || line.starts_with('#')) return;
    const std::string name = line.substr(0, line.find_first_of(BLANKS));
    const auto found = commands.find(name);
    if (found == commands.end()) throw std::runtime_error("unknown command");

    const Command& command = found->second;
    const Arguments arguments{std::string(Engine::Trim(line.substr(name.size())))};
    // Checked before the run, so that commands may read their required words without a test.
    if (arguments.Count() < command.fewestArguments || arguments.Count() > command.mostArguments) {
        throw std::runtime_error("usage: " + command.usage);
    }
    try {
        command.run(arguments);
    } catch (const LoadError&) {
        // The bare throw passes the LoadError being handled on to Guarded; the one after it stops
        // the script.
        Guarded(nullptr, [] { throw; });  // Broken data fails the run here as it does inside a frame.
        throw;
    }
}

}  // namespace Playtest
