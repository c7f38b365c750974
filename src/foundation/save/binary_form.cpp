/*
 * Turns a StoredValue into Base64 text and back. Writing puts a fixed header, one record and an
 * end byte in a row; the record is an opening that depends only on the kind, followed by the
 * value's bytes. Reading compares the input with the same openings to find the kind, so both
 * directions share one definition and a changed opening makes earlier texts unreadable.
 */
#include "foundation/save/binary_form.h"

#include <bit>
#include <cstring>

#include "engine/core/number_format.h"
#include "foundation/text/base64.h"

namespace Orvane::StringExtensions {
namespace {

using namespace std::string_view_literals;

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

// The suffix keeps the full length of the literal, which as a plain C string would end at its
// first zero byte.
constexpr std::string_view HEADER = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"sv;
constexpr std::string_view MODULE_NAME = "Orvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr int ROOT_ID = 1;
constexpr int LIBRARY_ID = 2;

enum class Record : char { SystemClass = 0x04, Class = 0x05, Text = 0x06, End = 0x0B, Library = 0x0C };
enum class Primitive : char { Boolean = 0x01, Double = 0x06, Int32 = 0x08, Single = 0x0B };

template <class T>
std::string Raw(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// After its length, which takes seven bits a byte.
std::string Prefixed(std::string_view text) {
    std::string bytes;
    std::size_t length = text.size();
    // The low seven bits go first, and the high bit says that more follow: 300 becomes 0xAC, 0x02.
    // Below 128 one byte is enough.
    for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
    bytes += static_cast<char>(length);
    return bytes.append(text);
}

std::string Members(std::initializer_list<std::string_view> names, Primitive type) {
    std::string bytes = Raw(static_cast<int>(names.size()));
    for (const std::string_view name : names) bytes += Prefixed(name);
    return bytes.append(names.size(), '\0').append(names.size(), static_cast<char>(type));
}

std::string SystemClass(std::string_view name, std::initializer_list<std::string_view> members,
                        Primitive type) {
    return Raw(Record::SystemClass) + Raw(ROOT_ID) + Prefixed(name) + Members(members, type);
}

/// The bytes that never vary, which come before the value in each kind of record.
struct Openings {
    std::string text = Raw(Record::Text) + Raw(ROOT_ID);
    std::string integer = SystemClass("System.Int32", {"m_value"}, Primitive::Int32);
    std::string boolean = SystemClass("System.Boolean", {"m_value"}, Primitive::Boolean);
    std::string single = SystemClass("System.Single", {"m_value"}, Primitive::Single);
    std::string real = SystemClass("System.Double", {"m_value"}, Primitive::Double);
    // The names stand in the order in which ToBits lays out its four fields, because the Writer
    // copies that struct as it lies in memory.
    std::string decimal = SystemClass("System.Decimal", {"flags", "hi", "lo", "mid"}, Primitive::Int32);
    std::string enumName =
        Raw(Record::Library) + Raw(LIBRARY_ID) + Prefixed(MODULE_NAME) + Raw(Record::Class) + Raw(ROOT_ID);
    // An enumerator's type name varies, so its opening is split in two and the name goes between
    // the halves.
    std::string enumValue = Members({"value__"}, Primitive::Int32) + Raw(LIBRARY_ID);
};

const Openings& Opening() {
    // Built at the first call, so it is ready even for a caller that runs during static
    // initialisation.
    static const Openings openings;
    return openings;
}

// One overload for each alternative of StoredValue. The exact match matters, since int, bool,
// float and double convert into one another.
struct Writer {
    std::string operator()(const std::string& text) const { return Opening().text + Prefixed(text); }
    std::string operator()(int value) const { return Opening().integer + Raw(value); }
    std::string operator()(bool value) const { return Opening().boolean + Raw(value); }
    std::string operator()(float value) const { return Opening().single + Raw(value); }
    std::string operator()(double value) const { return Opening().real + Raw(value); }
    std::string operator()(const Decimal& value) const { return Opening().decimal + Raw(value.ToBits()); }
    std::string operator()(const StoredEnum& stored) const {
        return Opening().enumName + Prefixed(stored.typeName) + Opening().enumValue + Raw(stored.value);
    }
};

// Consumes `rest` from the front. It only views the bytes, so their owner must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    StoredValue ReadStream() {
        Require(Skip(HEADER));
        StoredValue value = ReadRecord();
        // Comparing the whole remainder also refuses bytes after the end record.
        Require(rest == Raw(Record::End));
        return value;
    }

private:
    static void Require(bool condition) {
        if (!condition) throw Engine::FormatError("The input is not a stored value");
    }

    StoredValue ReadRecord() {
        // A failed Skip leaves `rest` untouched, so the next kind can be tried at the same place.
        // No opening is the beginning of another, so the order of the tests does not matter.
        if (Skip(Opening().text)) return ReadText();
        if (Skip(Opening().integer)) return Read<int>();
        // Read as a char, because copying a byte other than 0 or 1 into a bool would be undefined.
        if (Skip(Opening().boolean)) return Read<char>() != 0;
        if (Skip(Opening().single)) return Read<float>();
        if (Skip(Opening().real)) return Read<double>();
        if (Skip(Opening().decimal)) return Decimal::FromBits(Read<Decimal::Bits>());
        Require(Skip(Opening().enumName));
        std::string typeName = ReadText();
        Require(Skip(Opening().enumValue));
        return StoredEnum{std::move(typeName), Read<int>()};
    }

    bool Skip(std::string_view expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(expected.size());
        return true;
    }

    std::string_view Take(std::uint64_t count) {
        Require(count <= rest.size());
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::string ReadText() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Allows five bytes, with shifts from 0 to 28. For 0xAC, 0x02 the length is 44 + (2 <<
            // 7) = 300; Take then checks it against what is left.
            Require(shift < 32);
            const std::uint64_t byte = Read<std::uint8_t>();
            length |= (byte & 0x7F) << shift;
            if (byte < 0x80) return std::string(Take(length));
        }
    }

    std::string_view rest;
};

}  // namespace

std::string Binarise(const StoredValue& value) {
    return Base64::Encode(std::string(HEADER) + std::visit(Writer(), value) + Raw(Record::End));
}

StoredValue Debinarise(std::string_view text) {
    // The decoded string is a temporary that lives to the end of this statement, long enough for
    // the reader's view of it.
    return Reader(Base64::Decode(text)).ReadStream();
}

}  // namespace Orvane::StringExtensions
