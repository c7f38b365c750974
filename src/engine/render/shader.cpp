/*
 * Builds a shader's whole source and its property list in one pass over the text. The constructor
 * calls `Append`, which calls itself for each include and offers every other line to
 * `ParseProperty`. Apart from that, one list of names shared by all shaders turns property names
 * into numbers and back.
 */
#include "engine/render/shader.h"

#include <sstream>

#include "engine/core/class_wide.h"
#include "engine/reflect/json.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

// The main file has depth 0, so includes may nest eight deep and the ninth level throws. That ends
// a cycle.
constexpr int MAX_INCLUDE_DEPTH = 8;

ClassWide<std::vector<std::string>> propertyNames;

std::string ReadInclude(const std::string& line) {
    // The name is a JSON string after the first space: `#include "noise"` reads
    // shaders/noise.glsl.
    const std::string name = Json::Parse(line.substr(line.find(' '))).AsText();
    const std::optional<Path> file = DataFolder::Find("shaders/" + name + ".glsl");
    if (!file) throw ValueError("there is no shader file \"" + name + "\" to include");
    return ReadFile(*file);
}

/// The property that a line such as `uniform vec4 _Color;  // "#ffffff"` declares.
std::optional<Shader::Property> ParseProperty(const std::string& line) {
    std::istringstream words(line);
    std::string keyword, type, name;
    // A uniform without the leading underscore is no property and stays plain source.
    if (!(words >> keyword >> type >> name) || keyword != "uniform" || !name.starts_with('_')) return {};

    Shader::Property property{name.substr(0, name.find(';'))};
    const std::size_t comment = line.find("//");
    // The whole rest of the line is parsed, even for a sampler2D, so a comment on a property line
    // has to be JSON.
    const Value initial = comment == std::string::npos ? Value(0) : Json::Parse(line.substr(comment + 2));
    if (type == "sampler2D") {
        property.type = Shader::PropertyType::Texture;
    } else if (type == "float") {
        property.initial.x = FromValue<float>(initial);
    } else if (type != "vec4") {
        throw ValueError("the property " + property.name + " is no float, vec4 or sampler2D");
    } else {
        const auto color = FromValue<Color>(initial);
        property.type = Shader::PropertyType::Color;
        property.initial = {color.r, color.g, color.b, color.a};
    }
    return property;
}

}  // namespace

void Shader::Reflect(Type<Shader>& type) {
    type.Mark(AssetFiles("shaders", ".glsl", [](const std::string&, const Path& file) {
        return std::make_shared<Shader>(ReadFile(file));
    }));
}

int Shader::PropertyId(std::string_view name) {
    std::vector<std::string>& names = propertyNames.Get();
    // The id is the position in the list. For a new name the search ends at the old size, which is
    // where the name is then added, so ids already given stay valid.
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(index);
}

std::string Shader::PropertyName(int id) {
    if (id < 0 || id >= std::ssize(propertyNames.Get()))
        throw std::out_of_range("unknown shader property id");
    return propertyNames.Get()[id];
}

Shader::Shader(const std::string& text) {
    Append(text, 0);
}

const Shader::Property* Shader::FindProperty(std::string_view propertyName) const {
    const auto found = std::ranges::find(properties, propertyName, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

void Shader::Append(const std::string& text, int depth) {
    if (depth > MAX_INCLUDE_DEPTH) throw ValueError("a shader file includes itself");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("#include ")) {
            // The included text takes the place of the directive, which itself stays out of
            // `source`.
            Append(ReadInclude(line), depth + 1);
            continue;
        }
        source += line + '\n';
        std::optional<Property> property = ParseProperty(line);
        // The first declaration of a name wins, so a file included twice lists its properties
        // once.
        if (property && !FindProperty(property->name)) properties.push_back(std::move(*property));
    }
}

}  // namespace Engine
