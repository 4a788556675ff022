#include "toolkit/graphics/BmpFile.h"

#include "tests/support/BmpReader.h"
#include "tests/support/RasterTestSupport.h"
#include "tests/support/WorkDirectory.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/base/Interruption.h"
#include "toolkit/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Each test runs in a fresh directory of its own, its current directory, removed afterwards.
class BmpFileTest : public WorkDirectoryTest {
protected:
  void TearDown() override {
    SetInterruptionPointHook({});
    WorkDirectoryTest::TearDown();
  }

  // The file a save of bitmap gives, written and removed again before a case sets up.
  static Bytes FreshBytes(const TBitmap& bitmap) {
    WriteBmpFile("fresh.bmp", bitmap);
    Bytes bytes = ReadFileBytes("fresh.bmp");
    fs::remove("fresh.bmp");
    return bytes;
  }
};

// Row 0: rgb(0x10, 0x20, 0x30), rgb(0x11, 0x21, 0x31), rgb(0x12, 0x22, 0x32);
// row 1: rgb(0x40, 0x50, 0x60) and so on.
std::unique_ptr<TBitmap> Tiny(TPixelFormat format) {
  auto bitmap = std::make_unique<TBitmap>(3, 2, format);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      bitmap->SetPixel(
          x, y,
          TColor::FromChannels(0x10 + 0x30 * y + x, 0x20 + 0x30 * y + x, 0x30 + 0x30 * y + x));
    }
  }
  return bitmap;
}

// What a save did, as the tests compare it: "saved", or the exception's type and message.
std::string SaveOutcome(const std::function<void()>& save) {
  try {
    save();
    return "saved";
  } catch (const EFCreateError& error) {
    return std::string("EFCreateError: ") + error.what();
  } catch (const EWriteError& error) {
    return std::string("EWriteError: ") + error.what();
  } catch (const EAbort&) {
    return "EAbort";
  } catch (const std::exception& error) {
    return std::string("other error: ") + error.what();
  }
}

// Runs child in a process of its own, so that what it changes (its user, signal handling,
// limits) ends with it, and whileRunning in this one with the child's id. Returns the text the
// child returned, or how it ended when it did not return.
std::string InChildProcess(const std::function<std::string()>& child,
                           const std::function<void(pid_t)>& whileRunning = {}) {
  std::array<int, 2> result{};
  if (::pipe2(result.data(), O_CLOEXEC) != 0) {
    return std::string("no pipe: ") + std::strerror(errno);
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(result[0]);
    std::string text;
    try {
      text = child();
    } catch (const std::exception& error) {
      text = std::string("child threw: ") + error.what();
    }
    const bool sent = ::write(result[1], text.data(), text.size()) == ssize_t(text.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(result[1]);
  if (pid < 0) {
    ::close(result[0]);
    return std::string("no fork: ") + std::strerror(errno);
  }
  if (whileRunning) {
    whileRunning(pid);
  }
  std::string text;
  char buffer[256];
  for (ssize_t got; (got = ::read(result[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(result[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) {
    return "killed by signal " + std::to_string(WTERMSIG(status));
  }
  return text;
}

// The unprivileged user the permission cases run as, a member of kSharedGroup besides its own.
constexpr uid_t kUser = 65534;
constexpr gid_t kUserGroup = 65534;
constexpr gid_t kSharedGroup = 4242;
constexpr const char* kCannotDrop = "cannot become the unprivileged user: ";

// Runs body as kUser. The tests run as root, which permissions do not stop.
std::string AsUnprivilegedUser(const std::function<std::string()>& body) {
  return InChildProcess([&] {
    const gid_t groups[] = {kSharedGroup};
    if (::setgroups(1, groups) != 0 || ::setgid(kUserGroup) != 0 || ::setuid(kUser) != 0) {
      return kCannotDrop + std::string(std::strerror(errno));
    }
    return body();
  });
}

// What the checks compare of a file: content, permission bits, owner, group and which file it is.
struct FileState {
  Bytes bytes;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
  ino_t inode = 0;
};

FileState StateOf(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    ADD_FAILURE() << path << ": " << std::strerror(errno);
    return {};
  }
  return {ReadFileBytes(path), status.st_mode & 07777, status.st_uid, status.st_gid, status.st_ino};
}

void SetOwnerAndMode(const fs::path& path, uid_t owner, gid_t group, mode_t mode) {
  ASSERT_EQ(::chown(path.c_str(), owner, group), 0) << path << ": " << std::strerror(errno);
  ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path << ": " << std::strerror(errno);
}

void SaveExpectingWriteError(const TBitmap& bitmap, const std::string& name) {
  try {
    WriteBmpFile(name, bitmap);
    ADD_FAILURE() << "no exception";
  } catch (const EWriteError& error) {
    EXPECT_STREQ(error.what(), "Stream write error");
  }
}

}  // namespace

TEST_F(BmpFileTest, TinyBitmapGivesTheExactBytes) {
  const Bytes headers24 = {
      'B', 'M', 78, 0, 0, 0,        // file size: 54 + 2 rows of 12 bytes
      0,   0,   0,  0,              // reserved
      54,  0,   0,  0,              // offset of the pixels
      40,  0,   0,  0,              // BITMAPINFOHEADER size
      3,   0,   0,  0,              // width
      2,   0,   0,  0,              // height, positive: bottom-up
      1,   0,                       // planes
      24,  0,                       // bits per pixel
      0,   0,   0,  0,              // BI_RGB
      24,  0,   0,  0,              // image size
      0,   0,   0,  0, 0, 0, 0, 0,  // resolutions
      0,   0,   0,  0, 0, 0, 0, 0,  // colours used, colours important
  };
  Bytes file24 = headers24;
  const Bytes rows24 = {
      0x60, 0x50, 0x40, 0x61, 0x51, 0x41, 0x62, 0x52, 0x42, 0, 0, 0,  // row 1
      0x30, 0x20, 0x10, 0x31, 0x21, 0x11, 0x32, 0x22, 0x12, 0, 0, 0,  // row 0
  };
  file24.insert(file24.end(), rows24.begin(), rows24.end());

  Bytes file32 = headers24;
  file32[28] = 32;  // bits per pixel; 3 x 4 bytes fill a row, so the sizes stay
  const Bytes rows32 = {
      0x60, 0x50, 0x40, 0, 0x61, 0x51, 0x41, 0, 0x62, 0x52, 0x42, 0,
      0x30, 0x20, 0x10, 0, 0x31, 0x21, 0x11, 0, 0x32, 0x22, 0x12, 0,
  };
  file32.insert(file32.end(), rows32.begin(), rows32.end());

  const std::unique_ptr<TBitmap> tiny24 = Tiny(TPixelFormat::pf24bit);
  TBitmap& bitmap24 = *tiny24;
  // Whatever the raster holds in its row padding, the file's padding is zero.
  for (int y = 0; y < 2; ++y) {
    std::memset(bitmap24.ScanLine(y) + 9, 0xEE, 3);
  }
  WriteBmpFile("tiny24.bmp", bitmap24);
  EXPECT_EQ(ReadFileBytes("tiny24.bmp"), file24);

  WriteBmpFile("tiny32.bmp", *Tiny(TPixelFormat::pf32bit));
  EXPECT_EQ(ReadFileBytes("tiny32.bmp"), file32);
  EXPECT_EQ(Entries(), (std::set<std::string>{"tiny24.bmp", "tiny32.bmp"}));
}

TEST_F(BmpFileTest, CubeSizedBitmapGivesTheFullFile) {
  TBitmap bitmap(4096, 4096, TPixelFormat::pf24bit);
  bitmap.SetPixel(0, 4095, TColor::FromChannels(1, 2, 3));
  bitmap.SetPixel(4095, 0, TColor::FromChannels(4, 5, 6));
  WriteBmpFile("pal.bmp", bitmap);

  const Bytes file = ReadFileBytes("pal.bmp");
  ASSERT_EQ(file.size(), 50331702u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  // The bottom row comes first, the top row's last pixel ends the file.
  EXPECT_EQ((Bytes{file[54], file[55], file[56]}), (Bytes{3, 2, 1}));
  EXPECT_EQ((Bytes{file.end() - 3, file.end()}), (Bytes{6, 5, 4}));
}

TEST_F(BmpFileTest, ReplacesAnExistingFileWithTheUsualMode) {
  WriteFile("pal.bmp", OldContent());
  const std::unique_ptr<TBitmap> tiny = Tiny(TPixelFormat::pf24bit);
  const TBitmap& bitmap = *tiny;
  WriteBmpFile("fresh.bmp", bitmap);
  WriteBmpFile("pal.bmp", bitmap);

  EXPECT_EQ(ReadFileBytes("pal.bmp"), ReadFileBytes("fresh.bmp"));
  EXPECT_EQ(ReadFileBytes("pal.bmp").size(), 78u);
  EXPECT_EQ(Entries(), (std::set<std::string>{"fresh.bmp", "pal.bmp"}));

  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat status {};
  ASSERT_EQ(::stat("pal.bmp", &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

// Tests run as root, so a missing directory or a regular file in the path is what stops the
// creation.
TEST_F(BmpFileTest, CannotCreateNamesTheFullPathAndCreatesNothing) {
  WriteFile("blocker", OldContent());
  struct Case {
    std::string name;
    int error;
  };
  const Case cases[] = {{"blocker/pal.bmp", ENOTDIR}, {"missing/pal.bmp", ENOENT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      WriteBmpFile(c.name, *Tiny(TPixelFormat::pf24bit));
      ADD_FAILURE() << "no exception";
    } catch (const EFCreateError& error) {
      const std::string fullPath = (fs::current_path() / c.name).string();
      EXPECT_EQ(std::string(error.what()),
                "Cannot create file \"" + fullPath + "\". " + std::strerror(c.error));
    }
  }
  EXPECT_EQ(Entries(), std::set<std::string>{"blocker"});
  EXPECT_EQ(ReadFileBytes("blocker"), OldContent());
}

// The file size limit makes the write fail part way, as a full disk would.
TEST_F(BmpFileTest, FailingWriteKeepsTheOldFileAndLeavesNoTemporary) {
  WriteFile("pal.bmp", OldContent());
  TBitmap bitmap(100, 100, TPixelFormat::pf24bit);
  FillPattern(bitmap);

  WithFileSizeLimit(4096, [&] { SaveExpectingWriteError(bitmap, "pal.bmp"); });

  EXPECT_EQ(ReadFileBytes("pal.bmp"), OldContent());
  EXPECT_EQ(Entries(), std::set<std::string>{"pal.bmp"});
}

// A directory in the way is named as the reason, whether it is there from the start or appears
// while the file is written and stops the rename.
TEST_F(BmpFileTest, ADirectoryInTheWayIsNamedAndLeavesNoTemporary) {
  const std::string expected =
      "Cannot create file \"" + (fs::current_path() / "pal.bmp").string() + "\". Is a directory";
  for (const bool appearsLate : {false, true}) {
    SCOPED_TRACE(appearsLate ? "appears while writing" : "there from the start");
    fs::remove_all("pal.bmp");
    if (appearsLate) {
      SetInterruptionPointHook([] { fs::create_directory("pal.bmp"); });
    } else {
      fs::create_directory("pal.bmp");
    }
    EXPECT_EQ(SaveOutcome([] { WriteBmpFile("pal.bmp", *Tiny(TPixelFormat::pf24bit)); }),
              "EFCreateError: " + expected);
    SetInterruptionPointHook({});
    EXPECT_TRUE(fs::is_directory("pal.bmp"));
    EXPECT_EQ(Entries(), std::set<std::string>{"pal.bmp"});
  }
}

TEST_F(BmpFileTest, EmptyBitmapIsRefusedAndWritesNothing) {
  WriteFile("pal.bmp", OldContent());
  for (const char* name : {"pal.bmp", "new.bmp"}) {
    SCOPED_TRACE(name);
    try {
      WriteBmpFile(name, TBitmap());
      ADD_FAILURE() << "no exception";
    } catch (const EInvalidArgument& error) {
      EXPECT_STREQ(error.what(), "Cannot save an empty picture");
    }
  }
  EXPECT_EQ(ReadFileBytes("pal.bmp"), OldContent());
  EXPECT_EQ(Entries(), std::set<std::string>{"pal.bmp"});
}

// Permissions, links and places where a new file cannot go: the save does whatever creating
// "pal.bmp" directly would do, and replaces the file whole wherever it can.

// A replaced file keeps its permission bits, owner and group, which root may all set. The
// set-ID bits survive the change of owner.
TEST_F(BmpFileTest, AReplacedFileKeepsItsModeOwnerAndGroup) {
  const std::unique_ptr<TBitmap> tiny = Tiny(TPixelFormat::pf24bit);
  const Bytes fresh = FreshBytes(*tiny);
  if (::geteuid() != 0) {
    GTEST_SKIP() << "giving a file another owner needs root";
  }
  for (const mode_t mode : {0600u, 0640u, 0755u, 0444u, 02750u, 04755u}) {
    SCOPED_TRACE(mode);
    WriteFile("pal.bmp", OldContent());
    SetOwnerAndMode("pal.bmp", kUser, kSharedGroup, mode);
    const FileState before = StateOf("pal.bmp");
    WriteBmpFile("pal.bmp", *tiny);
    const FileState after = StateOf("pal.bmp");
    EXPECT_EQ(after.bytes, fresh);
    EXPECT_EQ(after.mode, mode);
    EXPECT_EQ(after.owner, kUser);
    EXPECT_EQ(after.group, kSharedGroup);
    EXPECT_NE(after.inode, before.inode) << "written in place, not replaced";
    EXPECT_EQ(Entries(), std::set<std::string>{"pal.bmp"});
  }
}

// The cases where permissions matter, run as an unprivileged user in the fixture's directory.
struct PermissionCase {
  const char* label;
  uid_t directoryOwner;
  mode_t directoryMode;
  uid_t fileOwner;
  gid_t fileGroup;
  mode_t fileMode;
  // "saved" or the message after "Cannot create file "<full path>". ".
  const char* outcome;
  // When saved: whether the file was replaced by a new one or written in place.
  bool replaced;
  // The owner a saved file ends with.
  uid_t ownerAfter;
};

void PrintTo(const PermissionCase& c, std::ostream* os) {
  *os << c.label;
}

class BmpFilePermissionTest : public BmpFileTest,
                              public testing::WithParamInterface<PermissionCase> {};

TEST_P(BmpFilePermissionTest, DoesWhatAPlainCreateWouldAndLeavesNoTemporary) {
  const PermissionCase& c = GetParam();
  const std::unique_ptr<TBitmap> tiny = Tiny(TPixelFormat::pf24bit);
  const Bytes fresh = FreshBytes(*tiny);
  if (::geteuid() != 0) {
    GTEST_SKIP() << "setting up files of another user needs root";
  }
  WriteFile("pal.bmp", OldContent());
  SetOwnerAndMode("pal.bmp", c.fileOwner, c.fileGroup, c.fileMode);
  SetOwnerAndMode(Directory(), c.directoryOwner, 0, c.directoryMode);
  const FileState before = StateOf("pal.bmp");

  const std::string outcome =
      AsUnprivilegedUser([&] { return SaveOutcome([&] { WriteBmpFile("pal.bmp", *tiny); }); });
  if (outcome.starts_with(kCannotDrop)) {
    GTEST_SKIP() << outcome;
  }

  const FileState after = StateOf("pal.bmp");
  EXPECT_EQ(Entries(), std::set<std::string>{"pal.bmp"});
  EXPECT_EQ(after.mode, c.fileMode);
  EXPECT_EQ(after.group, c.fileGroup);
  if (std::string(c.outcome) != "saved") {
    EXPECT_EQ(outcome, "EFCreateError: Cannot create file \"" + (Directory() / "pal.bmp").string() +
                           "\". " + c.outcome);
    EXPECT_EQ(after.bytes, OldContent());
    EXPECT_EQ(after.owner, c.fileOwner);
    EXPECT_EQ(after.inode, before.inode);
    return;
  }
  EXPECT_EQ(outcome, "saved");
  EXPECT_EQ(after.bytes, fresh);
  EXPECT_EQ(after.owner, c.ownerAfter);
  EXPECT_EQ(after.inode != before.inode, c.replaced);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BmpFilePermissionTest,
    testing::Values(PermissionCase{"read-only file of the user's own", kUser, 0755, kUser,
                                   kUserGroup, 0444, "Permission denied", false, kUser},
                    PermissionCase{"file of another user, in a directory open to all", 0, 0777, 0,
                                   0, 0644, "Permission denied", false, 0},
                    PermissionCase{"the user's own file, kept with its group", kUser, 0755, kUser,
                                   kSharedGroup, 0640, "saved", true, kUser},
                    // The owner cannot be given away, the group can: the user is a member.
                    PermissionCase{"file of another user, writable through a shared group", kUser,
                                   0755, 0, kSharedGroup, 0664, "saved", true, kUser},
                    PermissionCase{"directory that takes no new files", 0, 0755, kUser, kUserGroup,
                                   0600, "saved", false, kUser},
                    // A sticky directory lets only the file's owner replace it.
                    PermissionCase{"sticky directory, file of another user open to all", 0, 01777,
                                   0, 0, 0666, "saved", false, 0}),
    [](const testing::TestParamInfo<PermissionCase>& param) {
      std::string name;
      for (const char* c = param.param.label; *c != '\0'; ++c) {
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      }
      return name;
    });

// A link stays a link: the file it leads to gets the new picture, replaced next to itself.
struct LinkCase {
  const char* label;
  // Each link's name and text; "$DIR" stands for the fixture's directory.
  std::vector<std::pair<std::string, std::string>> links;
  bool targetExists;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
  *os << c.label;
}

class BmpFileLinkTest : public BmpFileTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(BmpFileLinkTest, WritesThroughTheLinkAndKeepsIt) {
  const LinkCase& c = GetParam();
  const std::unique_ptr<TBitmap> tiny = Tiny(TPixelFormat::pf24bit);
  const Bytes fresh = FreshBytes(*tiny);
  fs::create_directory("pictures");
  std::set<std::string> pictures;
  std::vector<std::pair<fs::path, fs::path>> links;
  for (const auto& [name, text] : c.links) {
    std::string resolved = text;
    if (resolved.starts_with("$DIR")) {
      resolved = Directory().string() + resolved.substr(4);
    }
    fs::create_symlink(resolved, name);
    links.emplace_back(name, resolved);
    if (name.starts_with("pictures/")) {
      pictures.insert(name.substr(9));
    }
  }
  const fs::path target = "pictures/real.bmp";
  ino_t inodeBefore = 0;
  if (c.targetExists) {
    WriteFile(target, OldContent());
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    inodeBefore = StateOf(target).inode;
  }

  WriteBmpFile("pal.bmp", *tiny);

  for (const auto& [name, text] : links) {
    ASSERT_TRUE(fs::is_symlink(name)) << name;
    EXPECT_EQ(fs::read_symlink(name), text) << name;
  }
  const FileState after = StateOf(target);
  EXPECT_EQ(after.bytes, fresh);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(after.mode, c.targetExists ? 0640 : 0666 & ~mask);
  EXPECT_NE(after.inode, inodeBefore);
  pictures.insert("real.bmp");
  EXPECT_EQ(Entries(), (std::set<std::string>{"pal.bmp", "pictures"}));
  std::set<std::string> inPictures;
  for (const fs::directory_entry& entry : fs::directory_iterator("pictures")) {
    inPictures.insert(entry.path().filename().string());
  }
  EXPECT_EQ(inPictures, pictures);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BmpFileLinkTest,
    testing::Values(LinkCase{"relative", {{"pal.bmp", "pictures/real.bmp"}}, true},
                    LinkCase{"absolute", {{"pal.bmp", "$DIR/pictures/real.bmp"}}, true},
                    // The second link's text is relative to its own directory.
                    LinkCase{"chain",
                             {{"pal.bmp", "pictures/hop.lnk"}, {"pictures/hop.lnk", "real.bmp"}},
                             true},
                    LinkCase{"dangling", {{"pal.bmp", "pictures/real.bmp"}}, false}),
    [](const testing::TestParamInfo<LinkCase>& param) { return std::string(param.param.label); });

TEST_F(BmpFileTest, ALinkLoopIsRefusedAndChangesNothing) {
  fs::create_symlink("pal.bmp", "pal.bmp");
  const std::string outcome =
      SaveOutcome([] { WriteBmpFile("pal.bmp", *Tiny(TPixelFormat::pf24bit)); });
  EXPECT_EQ(outcome, "EFCreateError: Cannot create file \"" + (Directory() / "pal.bmp").string() +
                         "\". Too many levels of symbolic links");
  EXPECT_EQ(fs::read_symlink("pal.bmp"), "pal.bmp");
  EXPECT_EQ(Entries(), std::set<std::string>{"pal.bmp"});
}

// Signals and limits: a save either completes or leaves the old file as it was, and never a
// temporary file.

// Past the limit a write fails as on a full disk, and the process goes on: it can still save a
// smaller file. Without SIGXFSZ ignored, the signal would end the process.
TEST_F(BmpFileTest, AFileSizeLimitFailsTheWriteAndTheProcessGoesOn) {
  WriteFile("pal.bmp", OldContent());
  const FileState before = StateOf("pal.bmp");
  const TBitmap cube(4096, 4096, TPixelFormat::pf24bit);
  const std::unique_ptr<TBitmap> tiny = Tiny(TPixelFormat::pf24bit);

  const std::string outcome = InChildProcess([&] {
    const InterruptionHandlers handlers;
    const rlimit limit{10485760, 10485760};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
      return std::string("no limit: ") + std::strerror(errno);
    }
    const std::string first = SaveOutcome([&] { WriteBmpFile("pal.bmp", cube); });
    return first + "; then " + SaveOutcome([&] { WriteBmpFile("small.bmp", *tiny); });
  });

  EXPECT_EQ(outcome, "EWriteError: Stream write error; then saved");
  const FileState after = StateOf("pal.bmp");
  EXPECT_EQ(after.bytes, before.bytes);
  EXPECT_EQ(after.mode, before.mode);
  EXPECT_EQ(after.inode, before.inode);
  EXPECT_EQ(Entries(), (std::set<std::string>{"pal.bmp", "small.bmp"}));
}

class BmpFileSignalTest : public BmpFileTest, public testing::WithParamInterface<int> {};

// The save is held after its first chunk until the signal has come from another process.
TEST_P(BmpFileSignalTest, ASignalPartWayAbortsAndKeepsTheOldFile) {
  WriteFile("pal.bmp", OldContent());
  ASSERT_EQ(::chmod("pal.bmp", 0640), 0);
  const FileState before = StateOf("pal.bmp");
  // Three chunks.
  const TBitmap picture(2048, 2048, TPixelFormat::pf24bit);
  std::array<int, 2> held{};
  std::array<int, 2> gate{};
  ASSERT_EQ(::pipe(held.data()), 0);
  ASSERT_EQ(::pipe(gate.data()), 0);
  std::set<std::string> whileHeld;

  const std::string outcome = InChildProcess(
      [&] {
        ::close(held[0]);
        ::close(gate[1]);
        const InterruptionHandlers handlers;
        int points = 0;
        SetInterruptionPointHook([&] {
          if (++points == 2) {
            char byte = 1;
            if (::write(held[1], &byte, 1) != 1 || ::read(gate[0], &byte, 1) < 0) {
              ::_exit(2);
            }
          }
        });
        const std::string saved = SaveOutcome([&] { WriteBmpFile("pal.bmp", picture); });
        return saved + (InterruptionRequested() ? ", requested" : ", not requested");
      },
      [&](pid_t child) {
        ::close(held[1]);
        ::close(gate[0]);
        char byte = 0;
        if (::read(held[0], &byte, 1) == 1) {
          whileHeld = Entries();
          ::kill(child, GetParam());
        }
        ::close(gate[1]);
        ::close(held[0]);
      });

  EXPECT_EQ(outcome, "EAbort, requested");
  // The old file and the temporary one.
  ASSERT_EQ(whileHeld.size(), 2u) << "the save was not held part way";
  EXPECT_TRUE(whileHeld.rbegin()->starts_with("pal.bmp.")) << *whileHeld.rbegin();
  const FileState after = StateOf("pal.bmp");
  EXPECT_EQ(after.bytes, before.bytes);
  EXPECT_EQ(after.mode, before.mode);
  EXPECT_EQ(after.inode, before.inode);
  EXPECT_EQ(Entries(), std::set<std::string>{"pal.bmp"});
}

INSTANTIATE_TEST_SUITE_P(EndSignals, BmpFileSignalTest, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::string(sigabbrev_np(param.param));
                         });

// A save that must write in place runs to its end even after a signal, since stopping would
// leave half a picture; one that replaces the file stops before the rename.
TEST_F(BmpFileTest, ARequestToEndStopsAReplacementButNotAnOverwrite) {
  const std::unique_ptr<TBitmap> tiny = Tiny(TPixelFormat::pf24bit);
  const Bytes fresh = FreshBytes(*tiny);
  if (::geteuid() != 0) {
    GTEST_SKIP() << "setting up files of another user needs root";
  }
  for (const bool directoryTakesNewFiles : {true, false}) {
    SCOPED_TRACE(directoryTakesNewFiles ? "replaced" : "written in place");
    WriteFile("pal.bmp", OldContent());
    SetOwnerAndMode("pal.bmp", kUser, kUserGroup, 0644);
    SetOwnerAndMode(Directory(), directoryTakesNewFiles ? kUser : 0, 0, 0755);
    const std::string outcome = AsUnprivilegedUser([&] {
      const InterruptionHandlers handlers;
      ::raise(SIGTERM);
      return SaveOutcome([&] { WriteBmpFile("pal.bmp", *tiny); });
    });
    if (outcome.starts_with(kCannotDrop)) {
      GTEST_SKIP() << outcome;
    }
    EXPECT_EQ(outcome, directoryTakesNewFiles ? "EAbort" : "saved");
    EXPECT_EQ(ReadFileBytes("pal.bmp"), directoryTakesNewFiles ? OldContent() : fresh);
    EXPECT_EQ(Entries(), std::set<std::string>{"pal.bmp"});
  }
}
