// A material: the shader settings a figure is drawn with, a main texture and named float and
// colour properties. Skeleton figures are drawn with the skeleton shader, which the front end
// implements as: the texel times the vertex colour, then its colour blended toward "_FillColor"
// (white unless set) by "_FillPhase" (0 none, 1 a flat fill), alpha kept. That is the hit flash.
//
// Property ids are a fixed hash of the name, the same in every run, so a class may take an id
// once and keep it. A property never set reads 0 (a colour: white).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/assets/Texture.h"
#include "platform/base/Color.h"

namespace platform {

class Material {
public:
    explicit Material(std::string name) : _name(std::move(name)) {}

    static int32_t PropertyToID(std::string_view name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<const Texture>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<const Texture> texture) {
        _mainTexture = std::move(texture);
    }

    bool HasFloat(int32_t id) const { return _floats.count(id) != 0; }
    float GetFloat(int32_t id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    void SetFloat(int32_t id, float value) { _floats[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    Color GetColor(int32_t id) const;
    void SetColor(int32_t id, Color value) { _colors[id] = value; }

    // A new material with the same texture and properties (the engine's material copy).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::string _name;
    std::shared_ptr<const Texture> _mainTexture;
    std::unordered_map<int32_t, float> _floats;
    std::unordered_map<int32_t, Color> _colors;
};

}  // namespace platform
