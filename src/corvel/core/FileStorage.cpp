/*
 * Keeps each text in its own file, wrapped in a fixed binary record. Reading first moves a value
 * still held in the preference store into its file, then decodes that file. ToByteArray and
 * FromByteArray must agree byte for byte on the layout: header, record kind, id, length, text, end
 * mark.
 */
#include "corvel/core/FileStorage.h"

#include "corvel/core/Storage.h"

#include <stdexcept>

namespace mibble::corvel {

namespace {
constexpr std::uint8_t kHeaderRecord = 0;
constexpr std::uint8_t kStringRecord = 6;
constexpr std::uint8_t kNullRecord = 10;
constexpr std::uint8_t kEndRecord = 11;

void PutInt32(std::vector<std::uint8_t>& out, std::int32_t value)
{
    // Lowest byte first, whatever the machine's own order: 1 becomes 01 00 00 00 and -1 becomes FF
    // FF FF FF. The unsigned cast makes the shift plain for negative numbers.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
}

std::int32_t GetInt32(const std::vector<std::uint8_t>& data, std::size_t& at)
{
    // Checked before any byte is read; the position moves on only after a full number.
    if (at + 4 > data.size())
        throw std::runtime_error("stored value is cut short");
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(data[at + i]) << (8 * i);
    at += 4;
    return static_cast<std::int32_t>(value);
}
} // namespace

FileStorage::FileStorage(engine::IFileSystem& files, engine::PreferenceStore& store, std::filesystem::path dataFolder)
    : _files(files), _store(store), _dataFolder(std::move(dataFolder))
{
}

std::optional<std::string> FileStorage::GetValue(const std::string& key)
{
    auto full = StorageUtils::GetKey(key);
    // Must come before the existence test, or a value still in the preference store would be
    // reported as absent.
    ValidatePrefs(full);
    if (!_files.Exists(PathOf(full)))
        return std::nullopt;
    return FromByteArray(_files.Read(PathOf(full)));
}

void FileStorage::SetValue(const std::string& key, const std::string& value)
{
    auto path = PathOf(StorageUtils::GetKey(key));
    _files.CreateDirectories(path.parent_path());
    // The write needs its folder to be there, and a key containing "/" adds folders of its own.
    _files.WriteAtomic(path, ToByteArray(value));
}

void FileStorage::ValidatePrefs(const std::string& full)
{
    // Once moved, the entry is gone, so later reads stop here.
    if (!_store.Has(full))
        return;
    // The file is written before the entry goes, so a failed write loses nothing.
    auto path = PathOf(full);
    _files.CreateDirectories(path.parent_path());
    _files.WriteAtomic(path, ToByteArray(_store.GetString(full)));
    _store.Delete(full);
}

std::vector<std::uint8_t> FileStorage::ToByteArray(const std::string& value)
{
    std::vector<std::uint8_t> out{kHeaderRecord};
    PutInt32(out, 1);   // root id
    PutInt32(out, -1);  // header id
    PutInt32(out, 1);   // major version
    PutInt32(out, 0);   // minor version
    out.push_back(kStringRecord);
    PutInt32(out, 1);
    // The length goes out seven bits at a time, lowest first, with the top bit set while more
    // follow: 300 is written as AC 02. An empty text still gets one byte, 00.
    for (auto length = static_cast<std::uint32_t>(value.size());; length >>= 7) {
        auto byte = static_cast<std::uint8_t>(length & 0x7f);
        if (length < 0x80) {
            out.push_back(byte);
            break;
        }
        out.push_back(byte | 0x80);
    }
    out.insert(out.end(), value.begin(), value.end());
    out.push_back(kEndRecord);
    return out;
}

std::optional<std::string> FileStorage::FromByteArray(const std::vector<std::uint8_t>& data)
{
    if (data.empty())
        return std::nullopt;
    std::size_t at = 0;
    if (data[at++] != kHeaderRecord)
        throw std::runtime_error("stored value has no serialisation header");
    // The four header numbers are stepped over, not compared; only their presence is required.
    for (int i = 0; i < 4; ++i)
        GetInt32(data, at);
    if (at >= data.size())
        throw std::runtime_error("stored value is cut short");
    auto record = data[at++];
    // A null record means no value, unlike a text of length zero, which comes back as an empty
    // string.
    if (record == kNullRecord)
        return std::nullopt;
    if (record != kStringRecord)
        throw std::runtime_error("stored value is not a text");
    // Steps over the text's id to reach its length.
    GetInt32(data, at);
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Shifts 0, 7, 14, 21 and 28 allow five length bytes; a sixth would shift past the 32
        // bits.
        if (at >= data.size() || shift > 28)
            throw std::runtime_error("stored text has a bad length");
        auto byte = data[at++];
        length |= static_cast<std::uint32_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            break;
    }
    // The length comes from the file, so it is held against the bytes left before the copy; what
    // follows the text is not looked at.
    if (at + length > data.size())
        throw std::runtime_error("stored text is cut short");
    return std::string(data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + length));
}

} // namespace mibble::corvel
