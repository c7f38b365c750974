/*
 * Gets enumerator names by cutting them out of a function signature, and reads and writes
 * enumerations by those names. `ParseEnumSignature` makes the list of names and values that the
 * codec and `EnumName` search from front to back. The codec sees an enumeration as an int behind
 * two function pointers, so one class serves different enumerations without being a template.
 */
#include "engine/reflect/enum_names.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/reflect/type.h"

namespace Engine {
namespace {

class EnumCodec final : public Codec {
public:
    EnumCodec(const TypeInfo& type, int (*get)(void*), void (*set)(void*, int))
        : type(type), get(get), set(set) {}

    void Read(void* target, const Value& value, const Resolver& resolver) const override {
        // A text must match a name exactly. Other values go through the int codec and are not
        // compared with the enumerators, so the number that `Write` gives for an unnamed value can
        // be read back.
        if (value.IsText()) return set(target, ValueOf(value.AsText()));
        int number = 0;
        TypeOf<int>().codec->Read(&number, value, resolver);
        set(target, number);
    }

    Value Write(void* source) const override {
        for (const auto& [name, value] : type.enumerators) {
            if (value == get(source)) return name;
        }
        return get(source);
    }

    void Copy(void* target, void* source, Remap) const override { set(target, get(source)); }

private:
    int ValueOf(const std::string& wanted) const {
        for (const auto& [name, value] : type.enumerators) {
            if (name == wanted) return value;
        }
        throw ValueError(fmt::format("\"{}\" is no {}", wanted, type.name));
    }

    const TypeInfo& type;
    int (*get)(void*);
    void (*set)(void*, int);
};

}  // namespace

/// The signature lists the values as "{(State)-1, State::MENU, ...}": a cast where no enumerator has the
/// value.
std::vector<TypeInfo::Enumerator> ParseEnumSignature(std::string_view signature, int firstValue) {
    // The 3 skips "= " and the opening bracket; the next line cuts off the closing one.
    std::string_view list = signature.substr(signature.find("= ") + 3);
    list = list.substr(0, list.find_last_of("}>"));

    std::vector<TypeInfo::Enumerator> enumerators;
    int depth = 0;
    int value = firstValue;
    // Runs one step past the end, where a made-up comma closes the last item.
    for (std::size_t end = 0; end <= list.size(); ++end) {
        const char c = end < list.size() ? list[end] : ',';
        // Commas inside brackets do not separate items, as in `Grid<int, 4>::WIDE`.
        depth += (c == '<' || c == '(') - (c == '>' || c == ')');
        if (c != ',' || depth > 0) continue;
        std::size_t start = end;
        while (start > 0 && (std::isalnum(list[start - 1]) || list[start - 1] == '_')) --start;
        // Walking back from the comma finds "1" in "(State)-1", which starts with a digit and is
        // skipped, and "MENU" in "State::MENU", which is kept.
        if (!std::isdigit(list[start]))
            enumerators.push_back({std::string(list.substr(start, end - start)), value});
        // Skipped items count too: with a first value of -1, "(State)-1, State::MENU" gives MENU
        // the value 0.
        ++value;
    }
    return enumerators;
}

std::string EnumName(const std::vector<TypeInfo::Enumerator>& enumerators, int value) {
    for (const TypeInfo::Enumerator& enumerator : enumerators) {
        if (enumerator.value == value) return enumerator.name;
    }
    return std::to_string(value);
}

std::unique_ptr<Codec> MakeEnumCodec(const TypeInfo& type, int (*get)(void*), void (*set)(void*, int)) {
    return std::make_unique<EnumCodec>(type, get, set);
}

}  // namespace Engine
