#include "ui/resources/zip_reader.h"

#include <algorithm>
#include <climits>
#include <cwctype>

#include "base/path_util.h"
#include "base/string_util.h"
#include "ui/resources/zip_entry_name.h"
#include "ui/resources/zip_entry_times.h"
#include "ui/resources/zip_source.h"

namespace ui {

namespace {

// Names longer than this (in UTF-8 bytes) are never found.
constexpr size_t kMaxLookupName = 260;
// Reads into the caller's buffer go in pieces the unzip library can count.
constexpr uint64_t kMaxReadPiece = 1u << 30;

constexpr uint32_t kEncryptedFlag = 0x1;
constexpr uint32_t kUnixOwnerWrite = 0x800000;
constexpr uint32_t kUnixDirectory = 0x40000000;

std::wstring FoldCase(const std::wstring& text) {
  std::wstring folded = text;
  for (wchar_t& c : folded) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return folded;
}

// The stored name of the current entry, with its directory record.
bool ReadCurrentName(unzFile archive, unz_file_info64& record, std::string& name) {
  if (unzGetCurrentFileInfo64(archive, &record, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
    return false;
  }
  name.assign(record.size_filename, '\0');
  return unzGetCurrentFileInfo64(archive, &record, name.data(), name.size(), nullptr, 0, nullptr,
                                 0) == UNZ_OK;
}

uint32_t AttributesOf(const unz_file_info64& record) {
  const uint32_t external = static_cast<uint32_t>(record.external_fa);
  switch (record.version >> 8) {
    case 0:   // MS-DOS
    case 7:   // Macintosh
    case 11:  // NTFS
    case 14:  // VFAT
      return external & (kZipAttributeReadOnly | kZipAttributeHidden | kZipAttributeSystem |
                         kZipAttributeDirectory | kZipAttributeArchive);
    default: {
      uint32_t attributes = kZipAttributeArchive;
      if ((external & kUnixOwnerWrite) == 0) attributes |= kZipAttributeReadOnly;
      if (external & kUnixDirectory) attributes |= kZipAttributeDirectory;
      return attributes;
    }
  }
}

}  // namespace

ZipReader::ZipReader(const char* password) {
  if (password) password_ = password;
}

ZipReader::~ZipReader() { Close(); }

ZipResult ZipReader::Open(const void* source, uint64_t length, ZipSourceKind kind) {
  if (archive_ || openIndex_ != -1) return ZipResult::kAlreadyOpen;
  std::unique_ptr<ZipSource> opened;
  switch (kind) {
    case ZipSourceKind::kFileHandle:
      if (!source) return ZipResult::kBadArgument;
      opened = ZipSource::FromDescriptor(*static_cast<const int*>(source));
      if (!opened) return ZipResult::kCannotSeek;
      break;
    case ZipSourceKind::kFileName:
      if (!source) return ZipResult::kBadArgument;
      opened = ZipSource::FromPath(base::NativePath(static_cast<const wchar_t*>(source)));
      if (!opened) return ZipResult::kCannotOpen;
      break;
    case ZipSourceKind::kMemory:
      if (!source) return ZipResult::kBadArgument;
      opened = ZipSource::FromMemory(source, length);
      break;
    default:
      return ZipResult::kBadArgument;
  }
  zlib_filefunc64_def callbacks = opened->Callbacks();
  unzFile archive = unzOpen2_64("", &callbacks);
  if (!archive) return ZipResult::kCannotOpen;
  source_ = std::move(opened);
  archive_ = archive;
  const ZipResult indexed = IndexEntries();
  if (indexed != ZipResult::kOk) Close();
  return indexed;
}

void ZipReader::Close() {
  CloseOpenEntry();
  if (archive_) unzClose(archive_);
  archive_ = nullptr;
  source_.reset();
  entries_.clear();
  entriesByName_.clear();
  cachedInfo_.reset();
}

// Walks the directory once, so that every later step can go straight to an entry.
ZipResult ZipReader::IndexEntries() {
  int walked = unzGoToFirstFile(archive_);
  while (walked == UNZ_OK) {
    if (entries_.size() >= static_cast<size_t>(INT_MAX)) return ZipResult::kCannotOpen;
    unz_file_info64 record{};
    std::string name;
    Entry entry{};
    if (!ReadCurrentName(archive_, record, name) ||
        unzGetFilePos64(archive_, &entry.position) != UNZ_OK) {
      return ZipResult::kCannotOpen;
    }
    entry.encrypted = (record.flag & kEncryptedFlag) != 0;
    const int index = static_cast<int>(entries_.size());
    entries_.push_back(entry);
    entriesByName_.emplace(FoldCase(StringUtil::MbcsToWide(name, StringUtil::kCodePageUtf8)),
                           index);
    walked = unzGoToNextFile(archive_);
  }
  return walked == UNZ_END_OF_LIST_OF_FILE ? ZipResult::kOk : ZipResult::kCannotOpen;
}

ZipResult ZipReader::GoToEntry(int index) {
  unz64_file_pos position = entries_[static_cast<size_t>(index)].position;
  return unzGoToFilePos64(archive_, &position) == UNZ_OK ? ZipResult::kOk
                                                         : ZipResult::kHeaderMismatch;
}

void ZipReader::CloseOpenEntry() {
  if (openIndex_ == -1) return;
  unzCloseCurrentFile(archive_);
  openIndex_ = -1;
}

ZipResult ZipReader::GetEntryInfo(int index, ZipEntryInfo& info) {
  if (!archive_ || index < -1 || index >= GetEntryCount()) return ZipResult::kBadArgument;
  CloseOpenEntry();
  if (index == -1) {
    info = ZipEntryInfo{};
    info.index = GetEntryCount();
    return ZipResult::kOk;
  }
  if (!cachedInfo_ || cachedInfo_->index != index) {
    ZipEntryInfo fresh;
    const ZipResult read = ReadEntryInfo(index, fresh);
    if (read != ZipResult::kOk) return read;
    cachedInfo_ = std::move(fresh);
  }
  info = *cachedInfo_;
  return ZipResult::kOk;
}

ZipResult ZipReader::ReadEntryInfo(int index, ZipEntryInfo& info) {
  const ZipResult reached = GoToEntry(index);
  if (reached != ZipResult::kOk) return reached;
  unz_file_info64 record{};
  std::string storedName;
  if (!ReadCurrentName(archive_, record, storedName)) return ZipResult::kHeaderMismatch;

  // Opening the entry raw checks its local header against the directory record and gives
  // access to the local extra field, which is read whole or not at all.
  if (unzOpenCurrentFile2(archive_, nullptr, nullptr, 1) != UNZ_OK) {
    return ZipResult::kHeaderMismatch;
  }
  const int extraSize = unzGetLocalExtrafield(archive_, nullptr, 0);
  std::vector<unsigned char> extra(static_cast<size_t>(std::max(extraSize, 0)));
  const int extraRead = extra.empty() ? 0
                                      : unzGetLocalExtrafield(archive_, extra.data(),
                                                              static_cast<unsigned>(extra.size()));
  unzCloseCurrentFile(archive_);
  if (extraSize < 0 || extraRead != extraSize) return ZipResult::kBadExtraField;

  info.name = ZipEntryName::Clean(StringUtil::MbcsToWide(storedName, StringUtil::kCodePageUtf8));
  if (!ZipEntryName::IsSafe(info.name)) return ZipResult::kBadEntryName;
  info.index = index;
  info.attributes = AttributesOf(record);
  ZipEntryTimes::FromDosDateTime(static_cast<uint32_t>(record.dosDate), info);
  ZipEntryTimes::ApplyExtraField(extra.data(), extra.size(), info);
  info.compressedSize = record.compressed_size;
  info.uncompressedSize = record.uncompressed_size;
  return ZipResult::kOk;
}

ZipResult ZipReader::OpenEntryForReading(int index) {
  const ZipResult reached = GoToEntry(index);
  if (reached != ZipResult::kOk) return reached;
  // The library decrypts whenever it is given a password, so only encrypted entries get it.
  // A library built without decryption refuses every password: the entry cannot be read.
  const bool encrypted = entries_[static_cast<size_t>(index)].encrypted;
  const int opened =
      unzOpenCurrentFilePassword(archive_, encrypted && password_ ? password_->c_str() : nullptr);
  if (opened != UNZ_OK && encrypted) return ZipResult::kBadPassword;
  if (opened == UNZ_BADZIPFILE) return ZipResult::kHeaderMismatch;
  if (opened != UNZ_OK) return ZipResult::kCorrupt;
  openIndex_ = index;
  return ZipResult::kOk;
}

ZipResult ZipReader::UnzipEntry(int index, void* buffer, uint64_t size) {
  if (!archive_ || (!buffer && size > 0) || index < 0 || index >= GetEntryCount()) {
    CloseOpenEntry();
    return ZipResult::kBadArgument;
  }
  if (index != openIndex_) {
    CloseOpenEntry();
    const ZipResult opened = OpenEntryForReading(index);
    if (opened != ZipResult::kOk) return opened;
  }
  // An encrypted entry that does not decrypt fails its inflation or its CRC.
  const ZipResult failure = entries_[static_cast<size_t>(index)].encrypted ? ZipResult::kBadPassword
                                                                           : ZipResult::kCorrupt;
  uint64_t filled = 0;
  bool dataEnded = false;
  while (filled < size) {
    const unsigned piece = static_cast<unsigned>(std::min(size - filled, kMaxReadPiece));
    const int got = unzReadCurrentFile(archive_, static_cast<char*>(buffer) + filled, piece);
    if (got < 0) {
      CloseOpenEntry();
      return failure;
    }
    if (got == 0) {
      dataEnded = true;
      break;
    }
    filled += static_cast<uint64_t>(got);
  }
  if (unzeof(archive_) != 1) {
    if (!dataEnded) return ZipResult::kMore;
    // The data stopped before the size the directory gives: a short entry.
    CloseOpenEntry();
    return failure;
  }
  // Closing after the last byte checks the CRC.
  const int closed = unzCloseCurrentFile(archive_);
  openIndex_ = -1;
  return closed == UNZ_OK ? ZipResult::kOk : failure;
}

ZipResult ZipReader::FindEntry(const std::wstring& name, int& index, ZipEntryInfo* info) {
  index = -1;
  if (!archive_) return ZipResult::kBadArgument;
  const bool fits =
      StringUtil::WideToMbcs(name, StringUtil::kCodePageUtf8).size() <= kMaxLookupName;
  const auto found = fits ? entriesByName_.find(FoldCase(name)) : entriesByName_.end();
  if (found == entriesByName_.end()) {
    if (info) {
      *info = ZipEntryInfo{};
      info->index = -1;
    }
    return ZipResult::kNotFound;
  }
  CloseOpenEntry();
  index = found->second;
  return info ? GetEntryInfo(index, *info) : ZipResult::kOk;
}

std::unique_ptr<ZipReader> OpenZipReader(const void* source, uint64_t length, ZipSourceKind kind,
                                         const char* password) {
  auto reader = std::make_unique<ZipReader>(password);
  if (reader->Open(source, length, kind) != ZipResult::kOk) return nullptr;
  return reader;
}

ZipResult FindResourceZipEntry(ZipReader* archive, const std::wstring& name, int& index,
                               ZipEntryInfo* info) {
  if (!archive) {
    index = -1;
    return ZipResult::kBadArgument;
  }
  return archive->FindEntry(name, index, info);
}

}  // namespace ui
