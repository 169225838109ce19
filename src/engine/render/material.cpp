/*
 * Makes materials for the built-in shaders and stores the values that shaders read by name. The
 * named factories go through Create and then add what is special to them. The setters and getters
 * share one map whose entries hold a float, a vector or a texture.
 */
#include "engine/render/material.h"

MaterialPtr Material::Create(Shader shader, Blend blend, Color color) {
    auto material = std::make_shared<Material>();
    material->shader = std::move(shader);
    material->blend = blend;
    material->color = color;
    return material;
}

MaterialPtr Material::Lit(Color color) {
    return Create(Shader::Lit(), color.a < 1 ? Blend::Transparent : Blend::Opaque, color);
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture) {
    auto material =
        Create(Shader::Unlit(), color.a < 1 || texture ? Blend::Transparent : Blend::Opaque, color);
    material->mainTexture = std::move(texture);
    return material;
}

MaterialPtr Material::Lava(Color crust, Color glow) {
    auto material = Create(Shader::Lava(), Blend::Opaque, crust);
    material->SetColor("_Glow", glow);
    return material;
}

MaterialPtr Material::Water(Color color) {
    return Create(Shader::Water(), Blend::Transparent, color);
}

void Material::SetFloat(std::string_view name, float value) {
    // Replaces whatever had this name, even a value of another type.
    properties[std::string(name)] = value;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    properties[std::string(name)] = value;
}

void Material::SetTexture(std::string_view name, TexturePtr value) {
    properties[std::string(name)] = std::move(value);
}

// A name that is missing, or that holds another type, gives T(): after SetFloat on a name,
// GetVector on it returns zeros instead of throwing.
template <class T>
T Material::Get(std::string_view name) const {
    // The map's `std::less<>` lets a string_view be looked up without making a string.
    const auto property = properties.find(name);
    const T* value = property == properties.end() ? nullptr : std::get_if<T>(&property->second);
    return value ? *value : T();
}

float Material::GetFloat(std::string_view name) const {
    return Get<float>(name);
}

Vec4 Material::GetVector(std::string_view name) const {
    return Get<Vec4>(name);
}

TexturePtr Material::GetTexture(std::string_view name) const {
    return Get<TexturePtr>(name);
}
