/*
 * Checks the zip reader from opening to unzipping, against archives written by ZipFixture and, for
 * the damaged ones, changed byte by byte afterwards. A test writes its entries, opens a reader
 * mostly over the returned bytes, and then asks for entries by index, which follows the order of
 * writing. The reader works on memory or a descriptor that the test owns, so that source has to
 * stay valid until the reader is gone. It also keeps one entry open between calls, so the order of
 * GetEntryInfo and UnzipEntry calls affects what is read next.
 */
#include "ui/resources/zip_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "tests/launcher/temp_dir.h"
#include "tests/ui_resources/zip_fixture.h"
#include "ui/resources/zip_entry_times.h"

namespace ui {
namespace {

// Lets the tests compare results with literal numbers, so that a renumbered enum value shows up as
// a failure.
constexpr uint32_t Code(ZipResult result) { return static_cast<uint32_t>(result); }

// Widens byte by byte, which is right for ASCII paths only.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Reads a whole entry through UnzipEntry into a buffer of its reported size.
ZipResult ReadEntry(ZipReader& reader, int index, std::string& data) {
  ZipEntryInfo info;
  // A failed description is returned as it is, without trying to unzip, so a caller cannot tell
  // which of the two steps failed.
  const ZipResult described = reader.GetEntryInfo(index, info);
  if (described != ZipResult::kOk) return described;
  data.assign(info.uncompressedSize, '\0');
  return reader.UnzipEntry(index, data.data(), data.size());
}

class ZipReaderTest : public ::testing::Test {
 protected:
  std::string Write(const std::vector<ZipFixtureEntry>& entries) {
    // The same file name is used every time, so a later write replaces the archive on disk, while
    // the bytes returned earlier stay as they were.
    return ZipFixture::Write(dir_.Sub("fixture.zip"), entries);
  }
  std::unique_ptr<ZipReader> OpenMemory(const std::string& bytes, const char* password = "") {
    return OpenZipReader(bytes.data(), bytes.size(), ZipSourceKind::kMemory, password);
  }
  // Writes an archive and opens a reader over its bytes, which the test keeps alive.
  std::unique_ptr<ZipReader> OpenWritten(const std::vector<ZipFixtureEntry>& entries) {
    // Each archive has its own heap string: when the vector grows it moves the pointers, not the
    // strings, so readers opened earlier keep valid bytes.
    written_.push_back(std::make_unique<std::string>(Write(entries)));
    return OpenMemory(*written_.back());
  }

  TempDir dir_;
  // As a member it outlives the readers, which are locals of the test body.
  std::vector<std::unique_ptr<std::string>> written_;
};

// Index 0 is compressed and 15 bytes long, index 1 is stored without compression, and index 2 is a
// folder, marked by its trailing slash.
const std::vector<ZipFixtureEntry> kSkin = {
    {.name = "resources/lang/en.ini", .data = "STRING_OK = OK\n"},
    {.name = "resources/themes/default/global.xml", .data = std::string(3000, 'x'), .method = 0},
    {.name = "resources/themes/default/", .data = ""},
};

TEST_F(ZipReaderTest, OpensTheSameArchiveFromEverySourceKind) {
  const std::string bytes = Write(kSkin);
  // A descriptor's current position is the archive's start, so a prefix before it is ignored.
  ZipFixture::WriteFile(dir_.Sub("prefixed.bin"), std::string(100, 'j') + bytes);
  // The reader gets the address of this variable, not the number itself, and the descriptor stays
  // open until all readers are destroyed.
  const int fd = ::open(dir_.Sub("prefixed.bin").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::lseek(fd, 100, SEEK_SET), 100);
  const std::wstring path = Wide(dir_.Sub("fixture.zip"));

  std::vector<std::unique_ptr<ZipReader>> readers;
  readers.push_back(OpenMemory(bytes));
  readers.push_back(OpenZipReader(path.c_str(), 0, ZipSourceKind::kFileName, ""));
  readers.push_back(OpenZipReader(&fd, 0, ZipSourceKind::kFileHandle, nullptr));
  for (auto& reader : readers) {
    ASSERT_NE(reader, nullptr);
    ZipEntryInfo info;
    // Index -1 describes the archive as a whole: info.index then carries the number of entries, 3
    // here, and the name is empty.
    ASSERT_EQ(reader->GetEntryInfo(-1, info), ZipResult::kOk);
    EXPECT_EQ(info.index, 3);
    EXPECT_TRUE(info.name.empty());
    std::string data;
    ASSERT_EQ(ReadEntry(*reader, 0, data), ZipResult::kOk);
    EXPECT_EQ(data, "STRING_OK = OK\n");
    ASSERT_EQ(ReadEntry(*reader, 1, data), ZipResult::kOk);
    EXPECT_EQ(data, std::string(3000, 'x'));
  }
  // The readers have to go first; otherwise the close below would not show whether their
  // destruction had closed the descriptor.
  readers.clear();
  // The reader borrowed the descriptor and left it open.
  EXPECT_EQ(::close(fd), 0);
}

TEST_F(ZipReaderTest, RefusesSourcesItCannotUse) {
  const std::string bytes = Write(kSkin);
  // One reader takes all the failing opens in turn, so the successful open at the end also shows
  // that a failure leaves it closed and ready for another try.
  ZipReader reader("");
  EXPECT_EQ(Code(reader.Open(bytes.data(), bytes.size(), static_cast<ZipSourceKind>(4))), 0x10000u);
  EXPECT_EQ(Code(reader.Open(nullptr, 0, ZipSourceKind::kMemory)), 0x10000u);
  const std::wstring missing = Wide(dir_.Sub("missing.zip"));
  EXPECT_EQ(Code(reader.Open(missing.c_str(), 0, ZipSourceKind::kFileName)), 0x200u);
  // A folder exists but holds no archive, and it gives the same code as a path that does not exist
  // or bytes that are not a zip.
  const std::wstring folder = Wide(dir_.path().string());
  EXPECT_EQ(Code(reader.Open(folder.c_str(), 0, ZipSourceKind::kFileName)), 0x200u);
  const std::string text = "just some text, not an archive";
  EXPECT_EQ(Code(reader.Open(text.data(), text.size(), ZipSourceKind::kMemory)), 0x200u);
  EXPECT_EQ(OpenMemory(text), nullptr);
  // Only the first half of the archive: its directory is gone.
  EXPECT_EQ(OpenMemory(bytes.substr(0, bytes.size() / 2)), nullptr);

  // A pipe cannot seek, and the reader needs the current position as the archive's start, so this
  // source has a code of its own.
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  EXPECT_EQ(Code(reader.Open(&pipeEnds[0], 0, ZipSourceKind::kFileHandle)), 0x2000000u);
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);

  ASSERT_EQ(reader.Open(bytes.data(), bytes.size(), ZipSourceKind::kMemory), ZipResult::kOk);
  // An open reader refuses a second Open, even for the same bytes, until Close has been called.
  EXPECT_EQ(Code(reader.Open(bytes.data(), bytes.size(), ZipSourceKind::kMemory)), 0x1000000u);
  reader.Close();
  EXPECT_EQ(reader.Open(bytes.data(), bytes.size(), ZipSourceKind::kMemory), ZipResult::kOk);
}

TEST_F(ZipReaderTest, FindsEntriesWithoutRegardToCase) {
  const std::string bytes = Write(kSkin);
  auto reader = OpenMemory(bytes);
  ASSERT_NE(reader, nullptr);
  // Starts at a value that is no valid result here, so the 0 expected below must have been written
  // by the call.
  int index = 7;
  ZipEntryInfo info;
  ASSERT_EQ(FindResourceZipEntry(reader.get(), L"RESOURCES/Lang/EN.INI", index, &info),
            ZipResult::kOk);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(info.name, L"resources/lang/en.ini");
  EXPECT_EQ(info.uncompressedSize, 15u);
  ASSERT_EQ(
      FindResourceZipEntry(reader.get(), L"resources/themes/default/global.xml", index, nullptr),
      ZipResult::kOk);
  EXPECT_EQ(index, 1);

  // A failed lookup has to clear the caller's old description, not just return a code; the stale
  // name makes that visible.
  info.name = L"stale";
  EXPECT_EQ(Code(FindResourceZipEntry(reader.get(), L"resources/lang/xx.ini", index, &info)),
            0x500u);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(info.index, -1);
  EXPECT_TRUE(info.name.empty());
  // A separator of the other kind is a different name.
  EXPECT_EQ(FindResourceZipEntry(reader.get(), L"resources\\lang\\en.ini", index, nullptr),
            ZipResult::kNotFound);
  EXPECT_EQ(FindResourceZipEntry(reader.get(), std::wstring(300, L'a'), index, nullptr),
            ZipResult::kNotFound);

  // A null reader is reported as a bad argument, not as an entry that was not found.
  EXPECT_EQ(Code(FindResourceZipEntry(nullptr, L"resources/lang/en.ini", index, &info)), 0x10000u);
  EXPECT_EQ(index, -1);
}

TEST_F(ZipReaderTest, RejectsIndexesOutsideTheArchive) {
  auto reader = OpenWritten(kSkin);
  ASSERT_NE(reader, nullptr);
  ZipEntryInfo info;
  char buffer[4];
  // The archive has entries 0 to 2, so 3 is the first index past the end; -2 lies just below the
  // special index -1.
  for (int index : {-2, 3, 1000}) {
    EXPECT_EQ(Code(reader->GetEntryInfo(index, info)), 0x10000u) << index;
    EXPECT_EQ(Code(reader->UnzipEntry(index, buffer, sizeof(buffer))), 0x10000u) << index;
  }
  // The whole-archive index is good for information only, as there is no single entry to unzip.
  EXPECT_EQ(Code(reader->UnzipEntry(-1, buffer, sizeof(buffer))), 0x10000u);
}

TEST_F(ZipReaderTest, UnzipsInPiecesWhenTheBufferIsSmaller) {
  std::string data;
  // The numbers 0 to 499 with their commas make 20 + 270 + 1600 = 1890 bytes, so the 700-byte
  // buffer below needs three calls, with 700, 700 and 490 bytes.
  for (int i = 0; i < 500; ++i) data += std::to_string(i) + ",";
  // Stored and compressed entries have to behave alike when read in pieces.
  for (int method : {0, Z_DEFLATED}) {
    auto reader = OpenWritten(
        {{.name = "a.txt", .data = data, .method = method}, {.name = "b.txt", .data = "bee"}});
    ASSERT_NE(reader, nullptr);
    std::string out(data.size(), '\0');
    ASSERT_EQ(reader->UnzipEntry(0, out.data(), out.size()), ZipResult::kOk);
    EXPECT_EQ(out, data);

    // 0x600 while more is to come; the next call with the same index goes on.
    std::string pieces;
    char buffer[700];
    ZipResult result = ZipResult::kMore;
    int calls = 0;
    // The call limit turns a reader that never finishes into a failed expectation instead of an
    // endless loop.
    while (result == ZipResult::kMore && calls++ < 100) {
      result = reader->UnzipEntry(0, buffer, sizeof(buffer));
      // UnzipEntry returns no byte count. kMore means the buffer was filled, so the last piece has
      // to be worked out from the known total: 1890 - 1400 = 490.
      const size_t got = result == ZipResult::kMore ? sizeof(buffer) : data.size() - pieces.size();
      pieces.append(buffer, got);
    }
    EXPECT_EQ(result, ZipResult::kOk);
    EXPECT_EQ(pieces, data);

    // Reading another entry in between closes the first; it starts over afterwards.
    ASSERT_EQ(Code(reader->UnzipEntry(0, buffer, 10)), 0x600u);
    // A buffer of exactly the entry's size gives kOk at once, with no extra call to learn that the
    // end was reached.
    ASSERT_EQ(reader->UnzipEntry(1, buffer, 3), ZipResult::kOk);
    EXPECT_EQ(std::string(buffer, 3), "bee");
    ASSERT_EQ(reader->UnzipEntry(0, buffer, 10), ZipResult::kMore);
    // Had the entry stayed open, this would hold bytes 10 to 19; starting over gives "0,1,2,3,4,"
    // again.
    EXPECT_EQ(std::string(buffer, 10), data.substr(0, 10));
    // Asking for information also closes the open entry.
    ZipEntryInfo info;
    ASSERT_EQ(reader->GetEntryInfo(1, info), ZipResult::kOk);
    ASSERT_EQ(reader->UnzipEntry(0, buffer, 10), ZipResult::kMore);
    EXPECT_EQ(std::string(buffer, 10), data.substr(0, 10));
  }
}

TEST_F(ZipReaderTest, ReportsCleanedNamesAndRefusesUnsafeOnes) {
  struct Case {
    std::string stored;
    ZipResult result;
    std::wstring reported;
  };
  // The expected names follow from cutting, not from resolving folders: what stands before a
  // "/../" goes with it, so ../../x.txt becomes x.txt. A drive prefix and then a leading slash go
  // too. What is left is refused if it still has a "." or ".." segment, an empty segment or a
  // colon, which is why ../x.txt fails: it contains no "/../" to cut at.
  const Case cases[] = {
      {"../../x.txt", ZipResult::kOk, L"x.txt"},
      {"C:\\dir\\a.png", ZipResult::kOk, L"dir\\a.png"},
      {"/abs/b.png", ZipResult::kOk, L"abs/b.png"},
      {"a/../b/../c.png", ZipResult::kOk, L"c.png"},
      // Overlapping sequences leave a leading "..", which the check refuses.
      {"a/b/../../c.png", ZipResult::kBadEntryName, L""},
      {"dir/", ZipResult::kOk, L"dir/"},
      {"../x.txt", ZipResult::kBadEntryName, L""},
      {"a/./b.txt", ZipResult::kBadEntryName, L""},
      {"a//b.txt", ZipResult::kBadEntryName, L""},
      {"a/..", ZipResult::kBadEntryName, L""},
      {"a:b.txt", ZipResult::kOk, L"b.txt"},
      {"x/y:z.txt", ZipResult::kBadEntryName, L""},
  };
  std::vector<ZipFixtureEntry> entries;
  for (const Case& c : cases) entries.push_back({.name = c.stored, .data = "d"});
  auto reader = OpenWritten(entries);
  ASSERT_NE(reader, nullptr);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    ZipEntryInfo info;
    EXPECT_EQ(reader->GetEntryInfo(i, info), cases[i].result) << cases[i].stored;
    // A refused entry has no name to compare, so the empty names in those rows are placeholders.
    if (cases[i].result == ZipResult::kOk) {
      EXPECT_EQ(info.name, cases[i].reported);
    }
  }
}

TEST_F(ZipReaderTest, MapsAttributesByHostSystem) {
  struct Case {
    uint16_t versionMadeBy;
    uint32_t external;
    uint32_t attributes;
  };
  // The high byte of versionMadeBy chooses the reading. For hosts 0x00, 0x0B and 0x0E the low byte
  // holds DOS bits: 0x21 is read-only 0x01 plus archive 0x20, 0x16 is 0x02 + 0x04 + 0x10, and 0xC0
  // has none of the known bits. Host 0x03 is Unix, with the file mode in the upper 16 bits: mode
  // 0444 has no write permission and so maps to read-only, and 040755 carries the directory type.
  const Case cases[] = {
      {0x0014, 0x21, kZipAttributeReadOnly | kZipAttributeArchive},
      {0x0B14, 0x16, kZipAttributeHidden | kZipAttributeSystem | kZipAttributeDirectory},
      {0x0E14, 0xC0, 0},
      {0x0314, 0100644u << 16, kZipAttributeArchive},
      {0x0314, 0100444u << 16, kZipAttributeArchive | kZipAttributeReadOnly},
      {0x0314, 040755u << 16, kZipAttributeArchive | kZipAttributeDirectory},
  };
  std::vector<ZipFixtureEntry> entries;
  for (const Case& c : cases) {
    entries.push_back({.name = "e" + std::to_string(entries.size()),
                       .data = "d",
                       .versionMadeBy = c.versionMadeBy,
                       .externalAttributes = c.external});
  }
  auto reader = OpenWritten(entries);
  ASSERT_NE(reader, nullptr);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    ZipEntryInfo info;
    ASSERT_EQ(reader->GetEntryInfo(i, info), ZipResult::kOk) << i;
    EXPECT_EQ(info.attributes, cases[i].attributes) << i;
  }
}

// Gives the four bytes of a value, lowest first, as zip extra fields store them.
std::string Le32Text(uint32_t value) {
  std::string text(4, '\0');
  ZipFixture::SetLe32(text, 0, value);
  return text;
}

TEST_F(ZipReaderTest, TakesTimesFromTheDosFieldsAndTheExtendedTimestamp) {
  // DOS times are local; pin the zone so that the expected values are fixed.
  setenv("TZ", "UTC0", 1);
  // Makes the C library take up the changed TZ before any local time is converted.
  tzset();
  const uint64_t dosTime = ZipEntryTimes::UnixToFileTime(1714564800);  // 2024-05-01 12:00:00
  // The three times differ from each other and from the DOS time, so a swapped or defaulted field
  // cannot pass unnoticed.
  const uint64_t t1 = ZipEntryTimes::UnixToFileTime(1000000000);
  const uint64_t t2 = ZipEntryTimes::UnixToFileTime(1100000000);
  const uint64_t t3 = ZipEntryTimes::UnixToFileTime(1200000000);
  // The first byte is a set of flags: 1, 2 and 4 announce the modification, access and creation
  // time, which follow in that order, so 7 announces all three. Flags and times make 13 bytes.
  const std::string allThree =
      "\x07" + Le32Text(1000000000) + Le32Text(1100000000) + Le32Text(1200000000);
  struct Case {
    std::string extra;
    uint64_t modification, access, creation;
  };
  // A time that the extra field does not supply falls back to the DOS time. In the row cut to 7
  // bytes, the block declares 13 bytes but only 3 follow its 4-byte header, so none of its times
  // is used. The last row is given a length of 5 and declares 0xffff bytes with one present.
  const Case cases[] = {
      {"", dosTime, dosTime, dosTime},
      {ZipFixture::ExtraBlock(0x5455, allThree), t1, t2, t3},
      // Another block first is stepped over by its whole size.
      {ZipFixture::ExtraBlock(0x7875, std::string(300, 'q')) +
           ZipFixture::ExtraBlock(0x5455, allThree),
       t1, t2, t3},
      // Only the access time announced.
      {ZipFixture::ExtraBlock(0x5455, "\x02" + Le32Text(1000000000)), dosTime, t1, dosTime},
      // The block says it holds three times but its size has room for one.
      {ZipFixture::ExtraBlock(0x5455, allThree.substr(0, 5)), t1, dosTime, dosTime},
      // A block whose size runs past the end of the field.
      {ZipFixture::ExtraBlock(0x5455, allThree).substr(0, 7), dosTime, dosTime, dosTime},
      {ZipFixture::ExtraBlock(0x7875, "abc").substr(0, 6), dosTime, dosTime, dosTime},
      {std::string("\x55\x54\xff\xff\x07", 5), dosTime, dosTime, dosTime},
  };
  std::vector<ZipFixtureEntry> entries;
  for (const Case& c : cases) {
    entries.push_back(
        {.name = "t" + std::to_string(entries.size()), .data = "d", .localExtra = c.extra});
  }
  auto reader = OpenWritten(entries);
  ASSERT_NE(reader, nullptr);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    ZipEntryInfo info;
    ASSERT_EQ(reader->GetEntryInfo(i, info), ZipResult::kOk) << i;
    EXPECT_EQ(info.modificationTime, cases[i].modification) << i;
    EXPECT_EQ(info.accessTime, cases[i].access) << i;
    EXPECT_EQ(info.creationTime, cases[i].creation) << i;
  }
}

// The system's unzip library is built without decryption, so an encrypted entry can never be
// read: it must fail as a password mismatch, whatever password the reader has, and never hand
// out the encrypted bytes as data.
TEST_F(ZipReaderTest, EncryptedEntriesFailAsPasswordMismatch) {
  const std::string secret = "launcher texts, encrypted with the traditional scheme";
  const std::string bytes =
      Write({{.name = "deflated", .data = secret, .password = "pw"},
             {.name = "stored", .data = secret, .method = 0, .password = "pw"},
             {.name = "plain", .data = secret}});
  // The cast is needed because the list's element type cannot be deduced from string literals
  // together with a bare nullptr.
  for (const char* password : {"pw", "wrong", "", static_cast<const char*>(nullptr)}) {
    auto reader = OpenMemory(bytes, password);
    ASSERT_NE(reader, nullptr);
    std::string data;
    EXPECT_EQ(Code(ReadEntry(*reader, 0, data)), 0x1000u);
    EXPECT_EQ(Code(ReadEntry(*reader, 1, data)), 0x1000u);
    // The plain entry must still be readable after the two failures, so a mismatch concerns the
    // entry and not the whole reader.
    ASSERT_EQ(ReadEntry(*reader, 2, data), ZipResult::kOk);
    EXPECT_EQ(data, secret);
  }
}

// Archives changed after writing: each must fail with its code, never crash or succeed.
TEST_F(ZipReaderTest, CraftedArchivesFailCleanly) {
  const std::string text = "a text long enough to be worth compressing, compressing, compressing";
  const std::string stored = Write({{.name = "s.txt", .data = text, .method = 0}});
  const std::string deflated = Write({{.name = "d.txt", .data = text}});

  // The two calls have separate expectations because damage to an entry's data does not show until
  // it is unzipped.
  struct Case {
    const char* what;
    std::string bytes;
    ZipResult info;
    ZipResult unzip;
  };
  std::vector<Case> cases;
  {
    std::string bytes = stored;
    // Turns the "e" of "text" into "E" without changing any length, so the checksum is the only
    // thing that can reveal it.
    bytes[ZipFixture::FirstData(bytes) + 3] ^= 0x20;
    cases.push_back({"stored data changed: CRC error", bytes, ZipResult::kOk, ZipResult::kCorrupt});
  }
  for (const std::string* archive : {&stored, &deflated}) {
    std::string bytes = *archive;
    const size_t local = ZipFixture::LocalHeader(bytes);
    const size_t central = ZipFixture::DirectoryRecord(bytes);
    // The uncompressed size is at offset 22 of the local header and 24 of the directory record.
    // Both are raised by the same 10, because differing headers would be reported as a mismatch
    // before the short data was noticed.
    ZipFixture::SetLe32(bytes, local + 22, ZipFixture::Le32(bytes, local + 22) + 10);
    ZipFixture::SetLe32(bytes, central + 24, ZipFixture::Le32(bytes, central + 24) + 10);
    cases.push_back({"uncompressed size raised in both headers: short entry", bytes, ZipResult::kOk,
                     ZipResult::kCorrupt});
  }
  {
    std::string bytes = deflated;
    bytes[ZipFixture::FirstData(bytes) + 2] ^= 0x55;
    cases.push_back({"deflate stream damaged", bytes, ZipResult::kOk, ZipResult::kCorrupt});
  }
  {
    std::string bytes = stored;
    const size_t central = ZipFixture::DirectoryRecord(bytes);
    // Only the directory's copy of the CRC changes; the local header keeps the old one, so both
    // calls stop at the comparison.
    ZipFixture::SetLe32(bytes, central + 16, ZipFixture::Le32(bytes, central + 16) ^ 1);
    cases.push_back({"directory CRC differs from the local header", bytes,
                     ZipResult::kHeaderMismatch, ZipResult::kHeaderMismatch});
  }
  {
    std::string bytes = stored;
    // Sets the length of the local extra field to 65535, far more than the archive holds. The
    // description needs that field and names it as bad, while unzipping reports corrupt data.
    ZipFixture::SetLe16(bytes, ZipFixture::LocalHeader(bytes) + 28, 0xffff);
    cases.push_back({"local extra field runs past the end", bytes, ZipResult::kBadExtraField,
                     ZipResult::kCorrupt});
  }
  {
    std::string bytes = stored;
    const size_t central = ZipFixture::DirectoryRecord(bytes);
    // Offset 42 of the directory record says where the local header starts; 1000 bytes past the
    // end there is no header to compare with.
    ZipFixture::SetLe32(bytes, central + 42, static_cast<uint32_t>(bytes.size() + 1000));
    cases.push_back({"local header offset beyond the archive", bytes, ZipResult::kHeaderMismatch,
                     ZipResult::kHeaderMismatch});
  }

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto reader = OpenMemory(c.bytes);
    // Opening succeeds for all of these, since the damage lies in the entry and is found when the
    // entry is used.
    ASSERT_NE(reader, nullptr);
    ZipEntryInfo info;
    EXPECT_EQ(reader->GetEntryInfo(0, info), c.info);
    // Leaves room for the 10 extra bytes that the raised sizes claim, so those cases fail for lack
    // of data and do not end with kMore.
    std::string data(text.size() + 10, '\0');
    EXPECT_EQ(reader->UnzipEntry(0, data.data(), data.size()), c.unzip);
  }
}

}  // namespace
}  // namespace ui
