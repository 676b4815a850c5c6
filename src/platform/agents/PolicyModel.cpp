/*
 * Parses a model file into dense layers and heads, then runs them to pick one action index per
 * head. Load pulls the fields in file order through a Reader whose first failure turns the later
 * reads into no-ops, so the checks run in a straight line and the outcome is settled once at the
 * end. Weights are transposed as they are loaded, because Affine expects columns. Decide passes
 * values between two scratch buffers that Load sized for the widest stage.
 */
#include "platform/agents/PolicyModel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

uint32_t FromLittleEndian(uint32_t v) {
    // On a big-endian host the file bytes 01 00 00 00 load as 0x01000000, and the swap turns that
    // back into 1.
    if constexpr (std::endian::native == std::endian::little) {
        return v;
    } else {
        return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
    }
}

// Reads the file front to back; the first failure stops it and keeps its reason.
class Reader {
public:
    Reader(std::string_view bytes, size_t offset) : _bytes(bytes), _offset(offset) {}

    // The reason doubles as the failure flag, so Fail must be given a non-empty text.
    bool Failed() const { return !_reason.empty(); }
    const std::string& Reason() const { return _reason; }
    size_t Offset() const { return _offset; }
    size_t Remaining() const { return _bytes.size() - _offset; }

    void Fail(std::string reason) {
        if (_reason.empty())
            _reason = std::move(reason);
    }

    // On failure out keeps its old value. Load starts its fields at 0 and tests them only when the
    // read succeeded.
    bool U32(uint32_t& out) {
        if (Failed())
            return false;
        if (Remaining() < 4) {
            Fail("the file ends early, at byte " + std::to_string(_bytes.size()));
            return false;
        }
        uint32_t v = 0;
        std::memcpy(&v, _bytes.data() + _offset, 4);
        out = FromLittleEndian(v);
        _offset += 4;
        return true;
    }

    bool Floats(std::vector<float>& out, size_t count) {
        if (Failed())
            return false;
        // Checked before the resize, so a large count in a short file allocates nothing. Dividing
        // what remains avoids overflow in count * 4; with 10 bytes left, 2 floats fit and 3 are
        // refused.
        if (Remaining() / 4 < count) {
            Fail("the file ends early, at byte " + std::to_string(_bytes.size()));
            return false;
        }
        out.resize(count);
        for (size_t i = 0; i < count; ++i) {
            uint32_t bits = 0;
            std::memcpy(&bits, _bytes.data() + _offset, 4);
            const float value = std::bit_cast<float>(FromLittleEndian(bits));
            if (!std::isfinite(value)) {
                // _offset moves on only after a good value, so here it still names the first byte
                // of the bad one.
                Fail("a value that is not a finite number, at byte " + std::to_string(_offset));
                return false;
            }
            out[i] = value;
            _offset += 4;
        }
        return true;
    }

private:
    std::string_view _bytes;
    size_t _offset = 0;
    std::string _reason;
};

// The file holds each layer's weights row by row (one row per output); the model keeps them
// column by column, so that a layer adds one input's share to all its outputs at a time: the
// outputs are independent sums, which the compiler runs side by side, each in the file's order.
void Transpose(std::vector<float>& weights, uint32_t outputs, uint32_t inputs) {
    // Needs outputs * inputs weights. With 2 outputs and 3 inputs, the rows a b c, d e f become a
    // d b e c f: d has o = 1 and k = 0, and moves from index 3 to index 1.
    std::vector<float> columns(weights.size());
    for (uint32_t o = 0; o < outputs; ++o) {
        for (uint32_t k = 0; k < inputs; ++k)
            columns[k * outputs + o] = weights[o * inputs + k];
    }
    weights.swap(columns);
}

// out := bias + weights x in, for a layer kept column by column.
void Affine(const float* columns, const float* bias, const float* in, uint32_t inputs,
            uint32_t outputs, float* out) {
    // out must not overlap in, since the outputs are written while inputs are still being read.
    std::copy(bias, bias + outputs, out);
    for (uint32_t k = 0; k < inputs; ++k) {
        const float x = in[k];
        const float* column = columns + static_cast<size_t>(k) * outputs;
        for (uint32_t o = 0; o < outputs; ++o)
            out[o] += column[o] * x;
    }
}

}  // namespace

std::unique_ptr<PolicyModel> PolicyModel::Load(std::string_view bytes, std::string* reason) {
    // The caller may pass a null reason when it only needs to know whether the load worked.
    auto refuse = [reason](std::string why) -> std::unique_ptr<PolicyModel> {
        if (reason != nullptr)
            *reason = std::move(why);
        return nullptr;
    };
    if (bytes.size() > kMaxFileBytes) {
        return refuse("the file has " + std::to_string(bytes.size()) +
                      " bytes, more than the 1 MiB a model may have");
    }
    if (bytes.size() < 4 || bytes.substr(0, 4) != "KDPM")
        return refuse("not a model file (magic)");

    Reader in(bytes, 4);
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<PolicyModel> model(new PolicyModel());
    uint32_t version = 0, inputs = 0, normalise = 0;
    // Each check runs only if its read succeeded; otherwise a file that ends early would be
    // reported as having a bad value.
    if (in.U32(version) && version != kVersion)
        in.Fail("version " + std::to_string(version) + ", not 1");
    if (in.U32(inputs) && inputs != kInputs)
        in.Fail(std::to_string(inputs) + " inputs, not 13");
    if (in.U32(normalise) && normalise > 1)
        in.Fail("normalise flag " + std::to_string(normalise) + ", not 0 or 1");
    if (!in.Failed() && normalise == 1) {
        model->_normalise = true;
        in.Floats(model->_mean, kInputs);
        if (in.Floats(model->_scale, kInputs)) {
            for (size_t i = 0; i < kInputs; ++i) {
                // Decide divides by these values, so zero must not get through.
                if (!(model->_scale[i] > 0.0f)) {
                    in.Fail("scale " + std::to_string(i) + " is not above 0");
                    break;
                }
            }
        }
    }

    // width is the input count of the next layer, and widest is the largest stage so far. Both
    // start at the 13 inputs, which also pass through the scratch buffers.
    uint32_t width = kInputs;
    uint32_t widest = kInputs;
    uint32_t layerCount = 0;
    if (in.U32(layerCount) && layerCount > kMaxLayers)
        in.Fail(std::to_string(layerCount) + " layers, not 0 to 4");
    for (uint32_t l = 0; l < layerCount && !in.Failed(); ++l) {
        Dense layer;
        uint32_t activation = 0;
        const std::string where = "layer " + std::to_string(l + 1) + ": ";
        if (in.U32(layer.outputs) && (layer.outputs < 1 || layer.outputs > kMaxLayerWidth))
            in.Fail(where + std::to_string(layer.outputs) + " outputs, not 1 to 256");
        if (in.U32(activation) && activation > 1)
            in.Fail(where + "activation " + std::to_string(activation) + ", not 0 or 1");
        layer.inputs = width;
        layer.activation = static_cast<Activation>(activation);
        // Safe to call after a bad output count, because a failed reader returns before it looks
        // at the count. A first layer with 8 outputs takes 13 * 8 = 104 weights and then 8 biases.
        in.Floats(layer.weights, static_cast<size_t>(layer.outputs) * width);
        in.Floats(layer.bias, layer.outputs);
        // After a failed read the vectors may be shorter than the sizes say, and Transpose would
        // index past their end.
        if (!in.Failed())
            Transpose(layer.weights, layer.outputs, width);
        // Changed only after the weights are read and transposed, as both steps need the previous
        // width.
        width = layer.outputs;
        widest = std::max(widest, width);
        model->_layers.push_back(std::move(layer));
    }

    uint32_t headCount = 0;
    if (in.U32(headCount) && (headCount < kMinHeads || headCount > kMaxHeads))
        in.Fail(std::to_string(headCount) + " heads, not 2 or 3");
    for (uint32_t h = 0; h < headCount && !in.Failed(); ++h) {
        Dense head;
        if (in.U32(head.outputs) && (head.outputs < 1 || head.outputs > kMaxHeadSize)) {
            in.Fail("head " + std::to_string(h + 1) + ": size " + std::to_string(head.outputs) +
                    ", not 1 to 11");
        }
        // width stays the same through this loop: the heads sit side by side on the last layer's
        // output and don't feed one another.
        head.inputs = width;
        in.Floats(head.weights, static_cast<size_t>(head.outputs) * width);
        in.Floats(head.bias, head.outputs);
        if (!in.Failed())
            Transpose(head.weights, head.outputs, width);
        widest = std::max(widest, head.outputs);
        model->_heads.push_back(std::move(head));
    }
    if (!in.Failed() && in.Remaining() > 0)
        in.Fail(std::to_string(in.Remaining()) + " bytes after the last head");
    if (in.Failed())
        return refuse(in.Reason());

    // Sized once here so that Decide need not allocate. With layers of 64 and 32 and heads of up
    // to 11, both buffers hold 64 floats.
    model->_front.assign(widest, 0.0f);
    model->_back.assign(widest, 0.0f);
    return model;
}

void PolicyModel::Decide(std::span<const float> inputs, std::span<int32_t> actions) const {
    float* in = _front.data();
    float* out = _back.data();
    for (size_t i = 0; i < kInputs; ++i) {
        const float x = i < inputs.size() ? inputs[i] : 0.0f;
        in[i] = _normalise ? (x - _mean[i]) / _scale[i] : x;
    }
    for (const Dense& layer : _layers) {
        Affine(layer.weights.data(), layer.bias.data(), in, layer.inputs, layer.outputs, out);
        if (layer.activation == Activation::Relu) {
            for (uint32_t o = 0; o < layer.outputs; ++o)
                out[o] = std::max(out[o], 0.0f);
        } else {
            for (uint32_t o = 0; o < layer.outputs; ++o)
                out[o] = std::tanh(out[o]);
        }
        // Swaps the pointers, not the data. After the loop, in points to the last layer's output,
        // or to the prepared inputs when there are no layers.
        std::swap(in, out);
    }
    const size_t heads = std::min(actions.size(), _heads.size());
    for (size_t h = 0; h < heads; ++h) {
        const Dense& head = _heads[h];
        // No swap here, so the next head reads the same in. It also overwrites out, which is why
        // each head's best index is taken before moving on.
        Affine(head.weights.data(), head.bias.data(), in, head.inputs, head.outputs, out);
        // Strictly larger only: ties keep the lowest index.
        int32_t best = 0;
        for (uint32_t o = 1; o < head.outputs; ++o) {
            if (out[o] > out[best])
                best = static_cast<int32_t>(o);
        }
        actions[h] = best;
    }
}

}  // namespace platform
