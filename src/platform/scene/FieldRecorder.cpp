/*
 * Carries field values from one component to another as a flat list of variants without names.
 * Reader appends one entry per visited field and Writer consumes the entries by position, so the
 * pairing rests on both visits having the same order. Record's result is the input Replay expects.
 * Object references are stored as they are and translated on the writing side only.
 */
#include "platform/scene/FieldRecorder.h"

#include "platform/assets/Font.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"

namespace platform {
namespace {

class Reader : public FieldVisitor {
public:
    std::vector<FieldRecorder::Value> values;

    void Field(std::string_view, bool& v) override { values.emplace_back(v); }
    void Field(std::string_view, int32_t& v) override { values.emplace_back(v); }
    void Field(std::string_view, float& v) override { values.emplace_back(v); }
    void Field(std::string_view, std::string& v) override { values.emplace_back(v); }
    void Field(std::string_view, Vector2& v) override { values.emplace_back(v); }
    void Field(std::string_view, Vector3& v) override { values.emplace_back(v); }
    void Field(std::string_view, Color& v) override { values.emplace_back(v); }
    void Field(std::string_view, Rect& v) override { values.emplace_back(v); }
    void Field(std::string_view, std::vector<std::string>& v) override { values.emplace_back(v); }
    void Field(std::string_view, std::shared_ptr<const Sprite>& v) override {
        values.emplace_back(v);
    }
    void Field(std::string_view, std::shared_ptr<const Texture>& v) override {
        values.emplace_back(v);
    }
    void Field(std::string_view, std::shared_ptr<const Font>& v) override {
        values.emplace_back(v);
    }

protected:
    // An enum is stored as its int32_t index, the same variant alternative as a plain integer.
    // Leaving index unchanged means that Enum writes the source's own value back.
    void EnumField(std::string_view, int32_t& index, std::span<const std::string_view>) override {
        values.emplace_back(index);
    }
    // The stored Object* owns nothing, so the recorded objects must still be alive when the values
    // are replayed. A null reference also takes an entry, which keeps later positions aligned.
    void ReferenceField(std::string_view, const ReferenceSlot& slot) override {
        values.emplace_back(slot.get());
    }
};

class Writer : public FieldVisitor {
public:
    // The remap table is held by reference and must outlive the writer; the values are owned, so
    // Take can move out of them.
    Writer(std::vector<FieldRecorder::Value> values, const FieldRecorder::Remap& remap)
        : _values(std::move(values)), _remap(remap) {}

    void Field(std::string_view, bool& v) override { Take(v); }
    void Field(std::string_view, int32_t& v) override { Take(v); }
    void Field(std::string_view, float& v) override { Take(v); }
    void Field(std::string_view, std::string& v) override { Take(v); }
    void Field(std::string_view, Vector2& v) override { Take(v); }
    void Field(std::string_view, Vector3& v) override { Take(v); }
    void Field(std::string_view, Color& v) override { Take(v); }
    void Field(std::string_view, Rect& v) override { Take(v); }
    void Field(std::string_view, std::vector<std::string>& v) override { Take(v); }
    void Field(std::string_view, std::shared_ptr<const Sprite>& v) override { Take(v); }
    void Field(std::string_view, std::shared_ptr<const Texture>& v) override { Take(v); }
    void Field(std::string_view, std::shared_ptr<const Font>& v) override { Take(v); }

protected:
    void EnumField(std::string_view, int32_t& index, std::span<const std::string_view>) override {
        Take(index);
    }
    void ReferenceField(std::string_view, const ReferenceSlot& slot) override {
        // The variable must be exactly Object*, because get_if matches the variant alternative by
        // exact type.
        Object* source = nullptr;
        Take(source);
        auto it = _remap.find(source);
        slot.set(it == _remap.end() ? source : it->second);
    }

private:
    // The same type visits the same fields in the same order; a mismatch leaves the rest.
    template <typename T>
    void Take(T& out) {
        // Once the values run out, the field stays as it is. A type mismatch also leaves the field
        // alone but still uses up the entry: with {true, 3, 1.5f} and a target visiting bool,
        // float, float, the second field is kept and the third gets 1.5.
        if (_next >= _values.size()) return;
        if (auto* v = std::get_if<T>(&_values[_next])) out = std::move(*v);
        ++_next;
    }

    std::vector<FieldRecorder::Value> _values;
    const FieldRecorder::Remap& _remap;
    size_t _next = 0;
};

}  // namespace

std::vector<FieldRecorder::Value> FieldRecorder::Record(Component& source) {
    Reader reader;
    source.VisitFields(reader);
    // A member of a local is not moved implicitly on return; without std::move the whole vector
    // would be copied.
    return std::move(reader.values);
}

void FieldRecorder::Replay(Component& target, std::vector<Value> values, const Remap& remap) {
    Writer writer(std::move(values), remap);
    target.VisitFields(writer);
}

}  // namespace platform
