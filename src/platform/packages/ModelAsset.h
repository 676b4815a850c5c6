// A model asset from the asset packages (the run director's learned model): its location and its
// bytes, as the package holds them. What the bytes mean is the model runtime's business.
#pragma once

#include <memory>
#include <string>

namespace platform {

class ModelAsset {
public:
    static std::shared_ptr<const ModelAsset> Create(std::string name, std::string bytes);

    const std::string& Name() const { return _name; }
    const std::string& Bytes() const { return _bytes; }

private:
    ModelAsset() = default;

    std::string _name;
    std::string _bytes;
};

}  // namespace platform
