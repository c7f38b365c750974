/*
 * Holds a shader with the values that a material sets for its properties. Only values that were
 * set are stored, by name; reading another falls back on the shader's initial value, and on zeros
 * if the shader does not declare it. Names and types are checked after deserializing, not in the
 * setters.
 */
#include "engine/render/material.h"

#include "engine/scene/resources.h"

namespace Engine {
namespace {

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class Map>
void CheckDeclared(std::string_view field, const Map& values, const Shader& shader,
                   Shader::PropertyType type) {
    for (const auto& [name, value] : values) {
        const Shader::Property* declared = shader.FindProperty(name);
        // A property of the other type is refused just like an unknown one.
        if (declared && declared->type == type) continue;
        throw ValueError("the shader \"" + shader.name + "\" has no such property")
            .Within(name)
            .Within(field);
    }
}

}  // namespace

void Material::Reflect(Type<Material>& type) {
    type.Mark(AssetFiles("materials"));
    type.Field("shader", &Material::GetShader, &Material::SetShader);
    type.Field("blend", &Material::blend);
    type.Field("receivesShadows", &Material::receivesShadows);
    type.Field("texture", &Material::mainTexture);
    type.Field("tiling", &Material::tiling);
    type.Field("colors", &Material::colors);
    type.Field("floats", &Material::floats);
    type.State(
        "color", [](Material& self) { return self.GetColor(); },
        [](Material& self, Color color) { self.SetColor(color); });
    type.State(
        "emission", [](Material& self) { return self.GetColor("_Emission"); },
        [](Material& self, Color color) { self.SetColor("_Emission", color); });
    type.State("name", &Material::name);
}

// The check waits until everything is read, because it compares the values with the shader.
void Material::OnAfterDeserialize() const {
    CheckDeclared("colors", colors, *shader, Shader::PropertyType::Color);
    CheckDeclared("floats", floats, *shader, Shader::PropertyType::Float);
}

Material::Material() : Material(Resources::Load<Shader>("lit")) {}

Material::Material(std::shared_ptr<Shader> program, BlendMode blend) : blend(blend) {
    // Going through the setter refuses a null shader here too, so the other methods can use
    // `shader` unchecked.
    SetShader(std::move(program));
}

std::shared_ptr<Material> Material::Copy() const {
    // The copy has its own colours and floats but shares the shader. Copying a copy adds the
    // suffix again.
    auto copy = std::make_shared<Material>(*this);
    copy->name += " (Instance)";
    return copy;
}

void Material::SetShader(std::shared_ptr<Shader> newShader) {
    if (!newShader) throw ValueError("a material needs a shader");
    // Values set for the old shader stay, even if the new one does not declare them.
    shader = std::move(newShader);
}

Color Material::GetColor(std::string_view property) const {
    if (const Color* color = Lookup(colors, property)) return *color;
    const Vector4 initial = InitialValue(property);
    return {initial.r, initial.g, initial.b, initial.a};
}

void Material::SetColor(std::string_view property, Color color) {
    // Any name is accepted, and a later read returns the value whether or not the shader declares
    // it.
    colors[std::string(property)] = color;
}

float Material::GetFloat(std::string_view property) const {
    const float* value = Lookup(floats, property);
    // A float's initial value sits in the first component.
    return value ? *value : InitialValue(property).x;
}

void Material::SetFloat(std::string_view property, float value) {
    floats[std::string(property)] = value;
}

Vector4 Material::ValueOf(const Shader::Property& property) const {
    // Spreads the number over all four components: 0.5 becomes (0.5, 0.5, 0.5, 0.5).
    if (property.type == Shader::PropertyType::Float) return Vector4(GetFloat(property.name));
    const Color color = GetColor(property.name);
    return {color.r, color.g, color.b, color.a};
}

Vector4 Material::InitialValue(std::string_view property) const {
    const Shader::Property* declared = shader->FindProperty(property);
    return declared ? declared->initial : Vector4();
}

}  // namespace Engine
