// Writes policy model files for tests and benchmarks, field by field as given, so a test can
// break any one of them. Layers() and Heads() hold what is written; nothing is checked here.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

struct PolicyModelFile {
    struct Dense {
        uint32_t outputs = 0;
        uint32_t activation = 0;  // layers only: 0 relu, 1 tanh
        std::vector<float> weights;
        std::vector<float> bias;
    };

    std::string magic = "KDPM";
    uint32_t version = 1;
    uint32_t inputs = 13;
    uint32_t normalise = 0;
    std::vector<float> mean;
    std::vector<float> scale;
    std::vector<Dense> layers;
    std::vector<Dense> heads;

    // A layer or head of that size over `width` inputs, weight (row, column) and bias (row) from
    // the functions given (zero when not given).
    static Dense Make(uint32_t outputs, uint32_t width,
                      const std::function<float(uint32_t, uint32_t)>& weight = {},
                      const std::function<float(uint32_t)>& bias = {}, uint32_t activation = 0) {
        Dense d;
        d.outputs = outputs;
        d.activation = activation;
        for (uint32_t o = 0; o < outputs; ++o) {
            for (uint32_t k = 0; k < width; ++k)
                d.weights.push_back(weight ? weight(o, k) : 0.0f);
            d.bias.push_back(bias ? bias(o) : 0.0f);
        }
        return d;
    }

    std::string Bytes() const {
        std::string out = magic;
        U32(out, version);
        U32(out, inputs);
        U32(out, normalise);
        Floats(out, mean);
        Floats(out, scale);
        U32(out, static_cast<uint32_t>(layers.size()));
        for (const Dense& l : layers) {
            U32(out, l.outputs);
            U32(out, l.activation);
            Floats(out, l.weights);
            Floats(out, l.bias);
        }
        U32(out, static_cast<uint32_t>(heads.size()));
        for (const Dense& h : heads) {
            U32(out, h.outputs);
            Floats(out, h.weights);
            Floats(out, h.bias);
        }
        return out;
    }

    static void U32(std::string& out, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    static void Floats(std::string& out, const std::vector<float>& values) {
        for (float f : values) {
            uint32_t bits = 0;
            std::memcpy(&bits, &f, 4);
            U32(out, bits);
        }
    }
};

// The run director's shape: 13 -> 64 -> 64 -> (11, 11, 11), relu, with small fixed weights.
inline PolicyModelFile DirectorSizedModel() {
    PolicyModelFile file;
    auto weight = [](uint32_t o, uint32_t k) {
        return static_cast<float>(static_cast<int>((o * 31 + k * 17) % 13) - 6) * 0.05f;
    };
    auto bias = [](uint32_t o) { return static_cast<float>(o % 5) * 0.01f; };
    file.layers.push_back(PolicyModelFile::Make(64, 13, weight, bias));
    file.layers.push_back(PolicyModelFile::Make(64, 64, weight, bias));
    for (int h = 0; h < 3; ++h)
        file.heads.push_back(PolicyModelFile::Make(11, 64, weight, bias));
    return file;
}
