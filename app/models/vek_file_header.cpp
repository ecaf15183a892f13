/*
 * Writes the container header as compact JSON padded with zero bytes to a fixed 4096-byte block,
 * and reads such a block back. Writing uses nlohmann's ordered JSON, so the five keys always
 * appear in the same order. Reading keeps only printable ASCII, trims spaces, parses the JSON and
 * fills absent or null fields from a default-constructed header.
 */
#include "models/vek_file_header.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace vouchly::models {

namespace {

using ordered_json = nlohmann::ordered_json;

QByteArray encodeJson(const VekFileHeader& header) {
    ordered_json json;
    json["magic_number"] = header.magicNumber.toStdString();
    json["version"] = header.version.toStdString();
    json["metadata"] = header.metadata.toStdString();
    json["vek_id"] = header.vekId.toStdString();
    json["server_url"] = header.serverUrl.toStdString();
    // Non-ASCII stays UTF-8 rather than \u escapes, as every reader of the format expects.
    return QByteArray::fromStdString(json.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

// Drops the last character, keeping a surrogate pair together.
QString withoutLastCharacter(const QString& text) {
    // Example: a text ending in an emoji ends with two UTF-16 units, so cut moves back one more
    // and both units are removed.
    qsizetype cut = text.size() - 1;
    if (cut > 0 && text.at(cut).isLowSurrogate() && text.at(cut - 1).isHighSurrogate()) {
        --cut;
    }
    return text.left(cut);
}

QString readText(const ordered_json& object, const char* key, const QString& fallback) {
    const auto found = object.find(key);
    // A missing key and a JSON null both give the fallback; any other value that is not a text
    // throws below.
    if (found == object.end() || found->is_null()) {
        return fallback;
    }
    if (!found->is_string()) {
        throw std::runtime_error(std::string("type error: header field \"") + key + "\" is not a text");
    }
    return QString::fromStdString(found->get<std::string>());
}

} // namespace

QByteArray VekFileHeader::toBytes() const {
    QByteArray json = encodeJson(*this);
    // Only one retry is made. For example, 4097 bytes of JSON whose metadata ends in a plain ASCII
    // letter shrinks to 4096 and fits, while 4098 bytes still throws.
    if (json.size() > Size) {
        if (metadata.isEmpty()) {
            throw std::out_of_range("The VEK header is longer than 4096 bytes");
        }
        // The trim is made on a copy, so this header's own metadata stays unchanged.
        VekFileHeader trimmed = *this;
        trimmed.metadata = withoutLastCharacter(metadata);
        json = encodeJson(trimmed);
        if (json.size() > Size) {
            throw std::out_of_range("The VEK header is longer than 4096 bytes");
        }
    }
    // Zero filler follows the JSON; parse later drops these bytes because they are not printable.
    QByteArray block(Size, '\0');
    std::copy(json.cbegin(), json.cend(), block.begin());
    return block;
}

VekFileHeader VekFileHeader::parse(const QByteArray& bytes) {
    if (bytes.size() != Size) {
        throw std::invalid_argument("Invalid Header");
    }
    // After UTF-8 decoding only code units 0x20 to 0x7E are kept, so the zero filler, line breaks
    // and every non-ASCII character are gone before parsing; metadata "Café" reads back as "Caf".
    const QString decoded = QString::fromUtf8(bytes);
    std::string printable;
    printable.reserve(decoded.size());
    for (const QChar character : decoded) {
        if (character.unicode() >= 0x20 && character.unicode() <= 0x7E) {
            printable.push_back(static_cast<char>(character.unicode()));
        }
    }
    const auto first = printable.find_first_not_of(' ');
    const auto last = printable.find_last_not_of(' ');
    // An empty or all-space block leaves an empty string, which the JSON parser rejects and which
    // is reported as a FormatException below.
    const std::string trimmed = first == std::string::npos ? std::string() : printable.substr(first, last - first + 1);

    ordered_json json;
    try {
        json = ordered_json::parse(trimmed);
    } catch (const ordered_json::exception& error) {
        throw std::runtime_error(std::string("FormatException: ") + error.what());
    }
    if (!json.is_object()) {
        throw std::runtime_error("type error: the header is not a JSON object");
    }
    // Absent fields take the struct's defaults, so a block holding only {} yields magic number
    // "ORNVEK" and version "1.0".
    const VekFileHeader defaults;
    VekFileHeader header;
    header.magicNumber = readText(json, "magic_number", defaults.magicNumber);
    header.version = readText(json, "version", defaults.version);
    header.metadata = readText(json, "metadata", defaults.metadata);
    header.vekId = readText(json, "vek_id", defaults.vekId);
    header.serverUrl = readText(json, "server_url", defaults.serverUrl);
    return header;
}

} // namespace vouchly::models
