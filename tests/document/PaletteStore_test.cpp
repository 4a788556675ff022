#include "ui/PaletteStore.h"

#include "engine/GimpPalette.h"
#include "tests/support/PalettePrinter.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/WholeFile.h"
#include "toolkit/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// XDG_DATA_HOME and HOME as a case sets them, restored afterwards.
class EnvironmentVariable {
public:
  EnvironmentVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvironmentVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
  const char* name_;
  std::optional<std::string> old_;
};

template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& test) {
  return test.param.name;
}

struct DirectoryCase {
  const char* name;
  const char* dataHome;
  const char* expected;
};

class PaletteDataDirectory : public testing::TestWithParam<DirectoryCase> {};

TEST_P(PaletteDataDirectory, FollowsXdgDataHomeOrTheHomeDefault) {
  const EnvironmentVariable home("HOME", "/home/ada");
  const EnvironmentVariable dataHome("XDG_DATA_HOME", GetParam().dataHome);
  EXPECT_EQ(PaletteStore::DataDirectory(), fs::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteDataDirectory,
    testing::Values(DirectoryCase{"Set", "/data/ada", "/data/ada/shadecube"},
                    DirectoryCase{"Unset", nullptr, "/home/ada/.local/share/shadecube"},
                    DirectoryCase{"Empty", "", "/home/ada/.local/share/shadecube"},
                    DirectoryCase{"Relative", "data", "/home/ada/.local/share/shadecube"}),
    CaseName<DirectoryCase>);

class PaletteStoreTest : public testing::Test {
protected:
  void Write(const std::string& name, const std::string& bytes) const {
    fs::create_directories(Directory());
    std::ofstream(Directory() / name, std::ios::binary) << bytes;
  }
  fs::path Directory() const { return home_.Path() / "shadecube"; }

  TemporaryDirectory home_{"palette-store"};
  PaletteStore store_{Directory()};
};

const std::vector<PaletteEntry> kSwatches = {
    {ColourValue::FromChannels(1, 2, 3), "deep"},
    {ColourValue::FromChannels(250, 128, 114), "Salmon, mine"},
};

TEST_F(PaletteStoreTest, NoFileIsAnEmptyPaletteAndNoMessage) {
  const PaletteStore::TLoaded loaded = store_.Load(PaletteStore::kPaletteFile);
  EXPECT_TRUE(loaded.entries.empty());
  EXPECT_TRUE(loaded.message.empty());
  EXPECT_FALSE(fs::exists(Directory()));
}

TEST_F(PaletteStoreTest, SavedSwatchesAreAGimpPaletteReadBackTheSame) {
  store_.Save(PaletteStore::kPaletteFile, "Mine", kSwatches, TDurability::Durable);
  const std::string bytes = ReadWholeFile(Directory() / "palette.gpl");
  EXPECT_EQ(bytes.substr(0, 24), "GIMP Palette\nName: Mine\n");
  EXPECT_NE(bytes.find("250 128 114\tSalmon, mine\n"), std::string::npos) << bytes;
  const PaletteStore::TLoaded loaded = PaletteStore(Directory()).Load(PaletteStore::kPaletteFile);
  EXPECT_EQ(loaded.entries, kSwatches);
  EXPECT_TRUE(loaded.message.empty());
}

struct DamagedCase {
  const char* name;
  const char* bytes;
  const char* reason;
};

class DamagedPaletteFile : public PaletteStoreTest,
                           public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPaletteFile, IsKeptAsideWithAMessageAndNotWrittenOver) {
  Write("palette.gpl", GetParam().bytes);
  const std::string path = (Directory() / "palette.gpl").string();
  const PaletteStore::TLoaded loaded = store_.Load(PaletteStore::kPaletteFile);
  EXPECT_TRUE(loaded.entries.empty());
  EXPECT_EQ(loaded.message, "Cannot read \"" + path + "\": " + GetParam().reason +
                                ". It is kept as \"" + path + ".bad\"");
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(ReadWholeFile(path + ".bad"), GetParam().bytes);
  // The next save starts a new file; the one kept aside stays as it was.
  store_.Save(PaletteStore::kPaletteFile, "Mine", kSwatches, TDurability::Durable);
  EXPECT_EQ(ReadWholeFile(path + ".bad"), GetParam().bytes);
  EXPECT_EQ(ReadGimpPalette(ReadWholeFile(path)).entries, kSwatches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPaletteFile,
    testing::Values(DamagedCase{"BadLine", "GIMP Palette\n1 2 3\tok\n1 2\n",
                                "line 3 is not a colour (red green blue name)"},
                    DamagedCase{"Foreign", ":root { --a: #102030; }\n",
                                "not a palette file (.gpl, .ase, .aco, .css, .scss, .json)"},
                    DamagedCase{"Empty", "",
                                "not a palette file (.gpl, .ase, .aco, .css, .scss, .json)"}),
    CaseName<DamagedCase>);

TEST_F(PaletteStoreTest, AFileAlreadyKeptAsideIsNotReplacedByTheNextOne) {
  Write("history.gpl", "first damage");
  Write("history.gpl.bad", "older damage");
  const PaletteStore::TLoaded loaded = store_.Load(PaletteStore::kHistoryFile);
  EXPECT_NE(loaded.message.find("It is kept as \"" + (Directory() / "history.gpl.bad.2").string()),
            std::string::npos)
      << loaded.message;
  EXPECT_EQ(ReadWholeFile(Directory() / "history.gpl.bad"), "older damage");
  EXPECT_EQ(ReadWholeFile(Directory() / "history.gpl.bad.2"), "first damage");
}

TEST_F(PaletteStoreTest, AFileThatCannotBeKeptAsideIsNeverWrittenOver) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "root renames in a read-only folder";
  }
  Write("palette.gpl", "not mine to lose");
  fs::permissions(Directory(), fs::perms::owner_write, fs::perm_options::remove);
  const PaletteStore::TLoaded loaded = store_.Load(PaletteStore::kPaletteFile);
  EXPECT_NE(loaded.message.find("could not be kept aside"), std::string::npos) << loaded.message;
  EXPECT_THROW(
      {
        try {
          store_.Save(PaletteStore::kPaletteFile, "Mine", kSwatches, TDurability::Durable);
        } catch (const Exception& error) {
          EXPECT_STREQ(error.what(), ("Not saved: \"" + (Directory() / "palette.gpl").string() +
                                      "\" could not be read and is left as it is")
                                         .c_str());
          throw;
        }
      },
      Exception);
  fs::permissions(Directory(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(ReadWholeFile(Directory() / "palette.gpl"), "not mine to lose");
}

TEST_F(PaletteStoreTest, AFolderThatCannotBeMadeIsRefusedWithItsName) {
  Write("file", "x");
  const PaletteStore store(Directory() / "file" / "shadecube");
  try {
    store.Save(PaletteStore::kPaletteFile, "Mine", kSwatches, TDurability::Durable);
    FAIL() << "saved";
  } catch (const EFCreateError& error) {
    EXPECT_EQ(std::string(error.what())
                  .rfind("Cannot create folder \"" + (Directory() / "file" / "shadecube").string() +
                             "\". ",
                         0),
              0U)
        << error.what();
  }
}

}  // namespace
