// A small feed-forward policy for an agent with 13 vector observations and two or three discrete
// branches, read from our own binary model file, and its inference.
//
// The file (every number little-endian; u32 unsigned, f32 an IEEE single):
//   "KDPM", u32 version 1, u32 inputs 13, u32 normalise (0 or 1)
//   with normalise: f32 mean[13], f32 scale[13] (each scale above 0)
//   u32 layer count (0 to 4), then per layer:
//     u32 outputs (1 to 256), u32 activation (0 relu, 1 tanh),
//     f32 weights[outputs x the width before it] row by row (13 before the first), f32
//     bias[outputs]
//   u32 head count (2 or 3), then per head:
//     u32 size (1 to 11), f32 weights[size x the last width] row by row, f32 bias[size]
// and nothing after the last head; a file is at most 1 MiB. Every f32 must be finite.
//
// Contract:
// - Load accepts a file only when every rule above holds, and never reads past its end;
//   otherwise it gives null and the reason (the first rule broken, with where).
// - Decide: an input becomes (x - mean) / scale when normalising, then each layer gives
//   activation(weights x input + bias), and each head's action is the index of its largest
//   output, the lowest on ties. Inputs beyond 13 are ignored and missing ones count as 0; only
//   the first HeadCount() actions are written. It allocates nothing and is not re-entrant (it
//   works in buffers of the model's own): main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PolicyModel {
public:
    static constexpr uint32_t kVersion = 1;
    static constexpr uint32_t kInputs = 13;
    static constexpr uint32_t kMaxLayers = 4;
    static constexpr uint32_t kMaxLayerWidth = 256;
    static constexpr uint32_t kMinHeads = 2;
    static constexpr uint32_t kMaxHeads = 3;
    static constexpr uint32_t kMaxHeadSize = 11;
    static constexpr size_t kMaxFileBytes = 1024 * 1024;

    enum class Activation : uint32_t { Relu = 0, Tanh = 1 };

    static std::unique_ptr<PolicyModel> Load(std::string_view bytes, std::string* reason);

    size_t InputCount() const { return kInputs; }
    size_t HeadCount() const { return _heads.size(); }
    size_t HeadSize(size_t head) const { return _heads[head].outputs; }

    void Decide(std::span<const float> inputs, std::span<int32_t> actions) const;

private:
    struct Dense {
        uint32_t inputs = 0;
        uint32_t outputs = 0;
        Activation activation = Activation::Relu;
        std::vector<float> weights;  // column by column: inputs columns of outputs
        std::vector<float> bias;
    };

    PolicyModel() = default;

    bool _normalise = false;
    std::vector<float> _mean;
    std::vector<float> _scale;
    std::vector<Dense> _layers;
    std::vector<Dense> _heads;
    // Two buffers as wide as the widest layer: each layer reads one and writes the other.
    mutable std::vector<float> _front;
    mutable std::vector<float> _back;
};

}  // namespace platform
