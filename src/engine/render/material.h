#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface meets what is behind it. Only opaque ones hide what is drawn later.
enum class Blend { Opaque, Transparent, Additive };

/// A shader and the values that it reads.
class Material {
public:
    static MaterialPtr Create(Shader shader, Blend blend = Blend::Opaque, Color color = kWhite);
    /// These two are transparent if the colour is, or if there is a texture.
    static MaterialPtr Lit(Color color = kWhite);
    static MaterialPtr Unlit(Color color = kWhite, TexturePtr texture = nullptr);
    static MaterialPtr Lava(Color crust = Rgb(0xf0431c), Color glow = Rgb(0xffd23c));
    static MaterialPtr Water(Color color = Rgb(0x2fb4f0, 0.68f));

    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    Shader shader = Shader::Lit();
    Blend blend = Blend::Opaque;
    Color color = kWhite;      ///< "_Color" to the shader.
    TexturePtr mainTexture;    ///< "_MainTex" to the shader; white when there is none.
    Vec2 mainTextureScale{1};  ///< Multiplies the texture coordinates.
    bool twoSided = false;

    // Each property reaches the shader's uniform of the same name. One that is not set reads as zero, or,
    // for a texture, as none here and as white in the shader.

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
    void SetTexture(std::string_view name, TexturePtr value);

    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;

private:
    template <class T>
    T Get(std::string_view name) const;

    std::map<std::string, std::variant<float, Vec4, TexturePtr>, std::less<>> properties;
};
