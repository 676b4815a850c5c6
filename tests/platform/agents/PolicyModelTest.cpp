// The policy model file: fixture models decide the argmax of outputs worked out by hand (with and
// without normalising, relu and tanh, ties), every broken file is refused with its reason, and no
// truncation of a good file is read past its end.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/agents/PolicyModel.h"
#include "testing/PolicyModelFile.h"

namespace {

using platform::PolicyModel;

// Lets a test leave out the reason: PolicyModel::Load is then given a throwaway string. A refused
// file comes back as null, so callers check the pointer before they use the model.
std::unique_ptr<PolicyModel> Load(const std::string& bytes, std::string* reason = nullptr) {
    std::string ignored;
    return PolicyModel::Load(bytes, reason != nullptr ? reason : &ignored);
}

std::vector<int32_t> Decide(const PolicyModel& model, std::vector<float> inputs) {
    // -1 is no valid action index, so a head that Decide failed to write would show up in the
    // comparison.
    std::vector<int32_t> actions(model.HeadCount(), -1);
    model.Decide(inputs, actions);
    return actions;
}

// Input k of the 13, as a function of the row it feeds: a head row that reads input k alone.
std::function<float(uint32_t, uint32_t)> Picks(std::vector<uint32_t> inputOfRow) {
    // The list is captured by copy because the returned function outlives the parameter. Picks({3,
    // 4, 5}) gives row 1 a weight of 1 on input 4 and 0 elsewhere; a row past the end of the list
    // has all weights 0.
    return [inputOfRow](uint32_t o, uint32_t k) {
        return o < inputOfRow.size() && inputOfRow[o] == k ? 1.0f : 0.0f;
    };
}

// Heads straight on the inputs: head 1 reads inputs 0..2, head 2 inputs 3..5 behind a bias of
// 0.5 on its first row, head 3 is a constant with its largest bias at position 7.
PolicyModelFile HeadsOnly() {
    PolicyModelFile file;
    // Make takes the number of outputs, the number of inputs, a weight for each row and input, and
    // then a bias for each row. With no bias function, the rows here are the bare inputs.
    file.heads.push_back(PolicyModelFile::Make(3, 13, Picks({0, 1, 2})));
    file.heads.push_back(PolicyModelFile::Make(3, 13, Picks({3, 4, 5}),
                                               [](uint32_t o) { return o == 0 ? 0.5f : 0.0f; }));
    // Without weights the inputs have no effect. The biases rise from 0 to 1.0 at row 10, except
    // for the 2.0 at row 7, so this head answers 7 for any input.
    file.heads.push_back(PolicyModelFile::Make(
        11, 13, {}, [](uint32_t o) { return o == 7 ? 2.0f : static_cast<float>(o) * 0.1f; }));
    return file;
}

TEST(PolicyModelTest, DecidesTheArgmaxOfEachHead) {
    auto model = Load(HeadsOnly().Bytes());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->HeadCount(), 3u);
    EXPECT_EQ(model->HeadSize(2), 11u);
    //                      head 1: 1 5 2  head 2: 0+.5 .2 .4
    EXPECT_EQ(Decide(*model, {1, 5, 2, 0, 0.2f, 0.4f}), (std::vector<int32_t>{1, 0, 7}));
    // Head 1 now sees 9, 5, 2 and picks 0. Head 2 sees 0.5, 0.7, 0.4, so the second row overtakes
    // the biased first one.
    EXPECT_EQ(Decide(*model, {9, 5, 2, 0, 0.7f, 0.4f}), (std::vector<int32_t>{0, 1, 7}));
    // Ties keep the lowest index: 3 = 3 on head 1, 0.5 = 0.5 on head 2.
    EXPECT_EQ(Decide(*model, {1, 3, 3, 0, 0.5f, 0}), (std::vector<int32_t>{1, 0, 7}));
    // With all inputs at 0, head 1 is a three-way tie kept at index 0, and head 2 is decided by
    // its bias.
    EXPECT_EQ(Decide(*model, {}), (std::vector<int32_t>{0, 0, 7})) << "missing inputs count as 0";
}

TEST(PolicyModelTest, HiddenLayersApplyTheirActivation) {
    // One hidden layer of 2: out0 = 2 * x0, out1 = 1.5; the head compares out0 with 1.1 * out1.
    // relu: 2 against 1.65 gives 0; tanh: 0.964 against 1.1 * 0.905 = 0.996 gives 1.
    for (uint32_t activation : {0u, 1u}) {
        // Both rounds build the same weights and biases and differ just in the activation, so the
        // change of action from 0 to 1 comes from that field.
        PolicyModelFile file;
        file.layers.push_back(PolicyModelFile::Make(
            2, 13, [](uint32_t o, uint32_t k) { return o == 0 && k == 0 ? 2.0f : 0.0f; },
            [](uint32_t o) { return o == 1 ? 1.5f : 0.0f; }, activation));
        // The diagonal weights 1.0 and 1.1 put the comparison between the two activations'
        // results: relu leaves 2 and 1.5 as they are, while tanh squeezes them close together, and
        // the factor 1.1 then turns the order round.
        file.heads.push_back(PolicyModelFile::Make(
            2, 2, [](uint32_t o, uint32_t k) { return o == k ? (o == 0 ? 1.0f : 1.1f) : 0.0f; }));
        // A file must have 2 or 3 heads, so a head with a single row, which can only answer 0,
        // makes up the number.
        file.heads.push_back(PolicyModelFile::Make(1, 2));
        auto model = Load(file.Bytes());
        ASSERT_NE(model, nullptr) << activation;
        EXPECT_EQ(Decide(*model, {1}), (std::vector<int32_t>{activation == 0 ? 0 : 1, 0}))
            << (activation == 0 ? "relu" : "tanh");
    }
    // relu cuts a negative sum: out0 = -x0 reads 0, below the head's bias of 0.1 on row 1.
    PolicyModelFile file;
    file.layers.push_back(
        PolicyModelFile::Make(1, 13, [](uint32_t, uint32_t k) { return k == 0 ? -1.0f : 0.0f; }));
    file.heads.push_back(PolicyModelFile::Make(
        2, 1, [](uint32_t o, uint32_t) { return o == 0 ? 1.0f : 0.0f; },
        [](uint32_t o) { return o == 1 ? 0.1f : 0.0f; }));
    file.heads.push_back(PolicyModelFile::Make(1, 1));
    auto model = Load(file.Bytes());
    ASSERT_NE(model, nullptr);
    // Input 3 gives a sum of -3, which relu turns into 0, and the bias of 0.1 wins. Input -3 below
    // gives 3, which passes unchanged and beats 0.1.
    EXPECT_EQ(Decide(*model, {3}), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(Decide(*model, {-3}), (std::vector<int32_t>{0, 0}));
}

TEST(PolicyModelTest, NormalisingSubtractsTheMeanAndDividesByTheScale) {
    PolicyModelFile file;
    // The two rows are inputs 0 and 1 themselves, so the action tells which of them is larger
    // after normalising.
    file.heads.push_back(PolicyModelFile::Make(2, 13, Picks({0, 1})));
    file.heads.push_back(PolicyModelFile::Make(1, 13));
    auto raw = Load(file.Bytes());
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(Decide(*raw, {11, 4}), (std::vector<int32_t>{0, 0}));

    file.normalise = 1;
    // Mean 0 and scale 1 leave an input unchanged. All 13 entries start that way, and the lines
    // below change just the two inputs that the head compares.
    file.mean.assign(13, 0.0f);
    file.scale.assign(13, 1.0f);
    file.mean[0] = 10;
    file.scale[0] = 0.25f;
    file.scale[1] = 4;
    auto normalised = Load(file.Bytes());
    ASSERT_NE(normalised, nullptr);
    // (11 - 10) / 0.25 = 4 against 4 / 4 = 1; multiplying instead would give 0.25 against 16.
    EXPECT_EQ(Decide(*normalised, {11, 4}), (std::vector<int32_t>{0, 0}));
    // (10.5 - 10) / 0.25 = 2 against 12 / 4 = 3.
    EXPECT_EQ(Decide(*normalised, {10.5f, 12}), (std::vector<int32_t>{1, 0}));
}

// Each case starts from a fresh good file and breaks it in one way, either in its fields before it
// is turned into bytes or in the bytes themselves. The loader must return null and name that
// fault, so a refusal for another reason fails the case too.
TEST(PolicyModelTest, BrokenFilesAreRefusedWithTheirReason) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The base file does not normalise, so the mean and scale cases first switch it on with valid
    // values and then spoil one entry.
    auto normalised = [](PolicyModelFile& f) {
        f.normalise = 1;
        f.mean.assign(13, 0.0f);
        f.scale.assign(13, 1.0f);
    };
    // `edit` works on the fields and `editBytes` on the finished bytes; either may be empty.
    // `reason` is a fragment that the loader's message must contain.
    struct Case {
        const char* name;
        std::function<void(PolicyModelFile&)> edit;
        std::function<void(std::string&)> editBytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"wrong magic", [](PolicyModelFile& f) { f.magic = "KDPN"; }, {}, "magic"},
        {"empty file", {}, [](std::string& b) { b.clear(); }, "magic"},
        {"version 2", [](PolicyModelFile& f) { f.version = 2; }, {}, "version 2, not 1"},
        {"version 0", [](PolicyModelFile& f) { f.version = 0; }, {}, "version 0, not 1"},
        {"12 inputs", [](PolicyModelFile& f) { f.inputs = 12; }, {}, "12 inputs, not 13"},
        {"14 inputs", [](PolicyModelFile& f) { f.inputs = 14; }, {}, "14 inputs, not 13"},
        {"normalise flag 2", [](PolicyModelFile& f) { f.normalise = 2; }, {}, "normalise flag 2"},
        {"zero scale",
         [&](PolicyModelFile& f) {
             // This has to come first: it assigns the whole scale list and would overwrite the bad
             // entry if it ran later.
             normalised(f);
             f.scale[3] = 0.0f;
         },
         {},
         "scale 3 is not above 0"},
        {"negative scale",
         [&](PolicyModelFile& f) {
             // Entry 12 is the last of the 13, so this also shows that the check reaches the end
             // of the list.
             normalised(f);
             f.scale[12] = -1.0f;
         },
         {},
         "scale 12 is not above 0"},
        {"NaN mean",
         [&](PolicyModelFile& f) {
             // Entry 0 is the first mean, and the expected reason places it at byte 16, right
             // where the means begin.
             normalised(f);
             f.mean[0] = nan;
         },
         {},
         "not a finite number, at byte 16"},
        {"NaN weight",
         [&](PolicyModelFile& f) { f.heads[0].weights[5] = nan; },
         {},
         "not a finite number"},
        {"infinite bias",
         [&](PolicyModelFile& f) { f.heads[2].bias[0] = -inf; },
         {},
         "not a finite number"},
        {"infinite layer weight",
         [&](PolicyModelFile& f) { f.layers[0].weights[0] = inf; },
         {},
         "not a finite number"},
        {"5 layers",
         [](PolicyModelFile& f) {
             // The base file already has one layer, so four more make five, one over the limit.
             // They are 4 by 4 and chain with the first, which leaves the count as the only fault.
             for (int i = 0; i < 4; ++i)
                 f.layers.push_back(PolicyModelFile::Make(4, 4));
         },
         {},
         "5 layers, not 0 to 4"},
        {"layer of 0",
         [](PolicyModelFile& f) { f.layers[0] = PolicyModelFile::Make(0, 13); },
         {},
         "layer 1: 0 outputs, not 1 to 256"},
        {"layer past the width cap",
         [](PolicyModelFile& f) {
             // The heads are rebuilt for 257 inputs so that the file still chains, and the width,
             // one past the limit, is all that is wrong.
             f.layers[0] = PolicyModelFile::Make(257, 13);
             for (auto& h : f.heads)
                 h = PolicyModelFile::Make(h.outputs, 257);
         },
         {},
         "layer 1: 257 outputs, not 1 to 256"},
        {"activation 2",
         [](PolicyModelFile& f) { f.layers[0].activation = 2; },
         {},
         "layer 1: activation 2, not 0 or 1"},
        // Layer 2 written as if it followed the inputs (2 x 13 weights) where its loader reads
        // 2 x 4: the surplus weights are read as the head count.
        {"layer that does not chain",
         [](PolicyModelFile& f) {
             // The float 0.5 has the bits 0x3F000000, which read as an integer are 1056964608, the
             // head count in the expected reason. Since all the weights are equal, it does not
             // matter which surplus one lands there.
             f.layers.push_back(
                 PolicyModelFile::Make(2, 13, [](uint32_t, uint32_t) { return 0.5f; }));
             for (auto& h : f.heads)
                 h = PolicyModelFile::Make(h.outputs, 2);
         },
         {},
         "1056964608 heads, not 2 or 3"},
        {"head of size 0",
         [](PolicyModelFile& f) { f.heads[1] = PolicyModelFile::Make(0, 4); },
         {},
         "head 2: size 0, not 1 to 11"},
        {"head of size 12",
         [](PolicyModelFile& f) { f.heads[0] = PolicyModelFile::Make(12, 4); },
         {},
         "head 1: size 12, not 1 to 11"},
        {"1 head", [](PolicyModelFile& f) { f.heads.resize(1); }, {}, "1 heads, not 2 or 3"},
        {"4 heads",
         [](PolicyModelFile& f) { f.heads.push_back(f.heads[0]); },
         {},
         "4 heads, not 2 or 3"},
        {"0 heads", [](PolicyModelFile& f) { f.heads.clear(); }, {}, "0 heads, not 2 or 3"},
        {"short file", {}, [](std::string& b) { b.resize(b.size() - 2); }, "ends early"},
        {"cut in the header", {}, [](std::string& b) { b.resize(10); }, "ends early"},
        {"trailing bytes",
         {},
         [](std::string& b) { b.append(4, '\0'); },
         "4 bytes after the last head"},
        {"one trailing byte",
         {},
         [](std::string& b) { b.push_back('x'); },
         "1 bytes after the last head"},
        {"past the 1 MiB cap",
         {},
         [](std::string& b) { b.resize(1024 * 1024 + 1, '\0'); },
         "more than the 1 MiB"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, because the edits change it in place: one layer of 4, then
        // three heads of 11 that read those 4 values.
        PolicyModelFile file;
        file.layers.push_back(
            PolicyModelFile::Make(4, 13, [](uint32_t, uint32_t) { return 0.1f; }));
        for (uint32_t size : {11u, 11u, 11u})
            file.heads.push_back(PolicyModelFile::Make(size, 4));
        // Proves that the file loads before it is edited, so the refusal below can be put down to
        // the edit.
        ASSERT_NE(Load(file.Bytes()), nullptr) << "the unbroken fixture of " << c.name;
        // Calling an empty std::function throws, and most cases fill in just one of the two edits.
        if (c.edit)
            c.edit(file);
        // The bytes are made after the field edits so that they carry them. Cuts and trailing
        // bytes can't be expressed as fields, so they are applied to this string.
        std::string bytes = file.Bytes();
        if (c.editBytes)
            c.editBytes(bytes);
        std::string reason;
        EXPECT_EQ(Load(bytes, &reason), nullptr) << c.name;
        // A search for a part of the message, so the cases need to hold only the words that tell
        // the faults apart.
        EXPECT_NE(reason.find(c.reason), std::string::npos)
            << c.name << ": \"" << reason << "\" does not say \"" << c.reason << "\"";
    }
}

TEST(PolicyModelTest, NoCutOfAGoodFileIsReadPastItsEnd) {
    PolicyModelFile file = HeadsOnly();
    // Normalising and a layer are added so that the file has each kind of section, and the cuts
    // below fall inside all of them.
    file.normalise = 1;
    file.mean.assign(13, 0.5f);
    file.scale.assign(13, 2.0f);
    // An identity layer from 13 to 13: it keeps the width, so the heads, which were built for 13
    // inputs, still fit behind it.
    file.layers.push_back(
        PolicyModelFile::Make(13, 13, Picks({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})));
    const std::string good = file.Bytes();
    // The whole file must load, or the refusals in the loop would say nothing about the cuts.
    ASSERT_NE(Load(good), nullptr);
    // Each prefix in a buffer of exactly its size, so the sanitizer build sees any read past it.
    for (size_t length = 0; length < good.size(); ++length) {
        // Length 0 still gets a one-byte buffer, but the view passed on is empty, so the loader
        // may not read that byte.
        auto exact = std::make_unique<char[]>(length == 0 ? 1 : length);
        std::memcpy(exact.get(), good.data(), length);
        std::string reason;
        // Calls PolicyModel::Load directly, because the helper above takes a std::string: that
        // would copy the bytes into a buffer of its own with a terminator behind them, and a read
        // one past the end would go unnoticed.
        EXPECT_EQ(PolicyModel::Load(std::string_view(exact.get(), length), &reason), nullptr)
            << length;
        // A refusal without a reason would leave the caller nothing to report, so each cut has to
        // give one.
        EXPECT_FALSE(reason.empty()) << length;
    }
}

}  // namespace
