#pragma once

#include <map>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {

enum class BlendMode { Opaque, Alpha };

/// A shader and the values of its properties: data/materials/NAME.json. A property that it does not set has
/// the shader's initial value, and one that the shader lacks is an error in data and changes nothing when
/// code sets it.
class Material : public Asset {
public:
    static void Reflect(Type<Material>& type);

    void OnAfterDeserialize() const;

    /// With the shader "lit".
    Material();
    /// Throws for a null shader.
    explicit Material(std::shared_ptr<Shader> shader, BlendMode blend = BlendMode::Opaque);

    /// An independent material, named as this one with " (Instance)" after it.
    std::shared_ptr<Material> Copy() const;

    const std::shared_ptr<Shader>& GetShader() const { return shader; }
    void SetShader(std::shared_ptr<Shader> newShader);

    Color GetColor(std::string_view property = "_Color") const;
    void SetColor(Color color) { SetColor("_Color", color); }
    void SetColor(std::string_view property, Color color);
    void SetColor(int propertyId, Color color) { SetColor(Shader::PropertyName(propertyId), color); }

    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    void SetFloat(int propertyId, float value) { SetFloat(Shader::PropertyName(propertyId), value); }

    /// The value of a colour or float property as the shader gets it.
    Vector4 ValueOf(const Shader::Property& property) const;

    /// The property "_MainTex"; none reads white.
    const std::shared_ptr<Texture>& MainTexture() const { return mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { mainTexture = std::move(texture); }

    BlendMode blend = BlendMode::Opaque;
    bool receivesShadows = true;  ///< A crowd of small things draws much faster without.
    Vector2 tiling{1.0f};         ///< Of the main texture.

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    Vector4 InitialValue(std::string_view property) const;

    std::shared_ptr<Shader> shader;
    std::shared_ptr<Texture> mainTexture;
    ByName<Color> colors;
    ByName<float> floats;
};

}  // namespace Engine
