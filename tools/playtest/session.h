#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "engine/app/headless_host.h"
#include "engine/reflect/value.h"

namespace Playtest {

using namespace Engine;

/// The words that follow a command's name. Quotes and brackets keep a JSON value in one word.
class Arguments {
public:
    explicit Arguments(std::string text);

    std::size_t Count() const { return words.size(); }
    const std::string& Word(std::size_t index) const { return words.at(index); }
    /// The word as JSON; a bare word that is none counts as a text.
    Value ValueAt(std::size_t index) const;
    double Number(std::size_t index) const { return ValueAt(index).AsNumber(); }
    /// All of it, as written.
    const std::string& Text() const { return text; }

private:
    std::string text;
    std::vector<std::string> words;
};

struct Command {
    std::string usage;  ///< Such as "wait SECONDS"; its first word is the command's name.
    std::size_t fewestArguments;
    std::size_t mostArguments;
    std::function<void(const Arguments&)> run;  ///< It fails by throwing.
};

/// Thrown by `kill` through `Session::Run`: the process is to end with no callback and no flush.
struct Killed {};

/// Runs the commands of a script against a headless application.
class Session : public Object {
public:
    Session(HeadlessHost& host, std::ostream& output);

    /// Runs a script to its end. At the first command that fails, it throws an error that names the line.
    void Run(std::istream& script);

    // For the commands.
    void Add(Command command);
    /// Throws once the application has ended.
    void RunFrame();
    void RunSeconds(double seconds);
    void Print(const std::string& line);

    HeadlessHost& host;

private:
    void RunLine(const std::string& line);

    std::ostream& output;
    std::map<std::string, Command> commands;
};

}  // namespace Playtest
