#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type.h"

namespace Engine {

/// The program data/shaders/NAME.glsl; docs/render.md tells how to write one. It is compiled when it is first
/// drawn with, and one that does not compile is a `LoadError` then.
class Shader : public Asset {
public:
    enum class PropertyType { Color, Float, Texture };

    /// A uniform that materials set.
    struct Property {
        std::string name;
        PropertyType type = PropertyType::Float;
        Vector4 initial;
    };

    static void Reflect(Type<Shader>& type);

    /// A number that stands for a property's name during this run.
    static int PropertyId(std::string_view name);
    /// Throws for a number that `PropertyId` never gave.
    static std::string PropertyName(int id);

    explicit Shader(const std::string& text);

    /// With its includes filled in.
    const std::string& Source() const { return source; }
    /// In the order declared.
    const std::vector<Property>& Properties() const { return properties; }
    const Property* FindProperty(std::string_view propertyName) const;

private:
    void Append(const std::string& text, int depth);

    std::string source;
    std::vector<Property> properties;
};

}  // namespace Engine
