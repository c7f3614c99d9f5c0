/*
 * Wins a level while nothing can be written to the data folder, then checks that the old saves are
 * intact, that the failures are reported and that the progress reaches the disk once writing works
 * again. PlayThrough holds the whole sequence, and the tests differ only in the object that spoils
 * the disk for as long as it lives. The folder outlives the sessions, so its contents can be
 * compared before, during and after them.
 */
#include "driver/bot/Errands.h"
#include "platform/storage/Files.h"
#include "soak/FullDisk.h"
#include "support/GameTest.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Com::Pelvanto::Nyra {
namespace {

namespace fs = std::filesystem;
using namespace Platform;
using ::testing::Contains;
using ::testing::HasSubstr;

/// Nothing in the folder can be written by this thread or by those that it starts, even as root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder(std::move(folder)) { SetWritable(false); }
    ~ReadOnlyFolder() { SetWritable(true); }

private:
    void SetWritable(bool isWritable) const {
        const auto change = isWritable ? fs::perm_options::add : fs::perm_options::remove;
        // The recursive iterator does not yield the folder itself, so its own bit is changed here.
        // Without it, files could still be created or replaced at the top level.
        fs::permissions(folder, fs::perms::owner_write, change);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            fs::permissions(entry, fs::perms::owner_write, change);
        }
        // A pid of 0 means the calling thread; threads started later inherit its capabilities.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
        syscall(SYS_capget, &header, rights.data());
        // CAP_DAC_OVERRIDE lets root ignore permission bits. It leaves the effective set only and
        // stays in the permitted one, from which the destructor can raise it again.
        rights[0].effective = rights[0].permitted & ~(isWritable ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &header, rights.data());
    }

    fs::path folder;
};

class DiskTest : public Testing::GameTest {
protected:
    const std::vector<std::string> saves{"Data/Config.data", "Data/Progress.data", "Preferences.json",
                                         "StandIns.sqlite"};

    std::map<fs::path, std::string> ReadDisk() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            if (entry.is_regular_file()) {
                files[entry.path()] = Files::Read(entry.path());
            }
        }
        return files;
    }

    void LookAway() {
        FrameLoop::Get().SetFocused(false);
        FrameLoop::Get().SetFocused(true);
    }

    /// The game starts and is played for as long as `spoil`'s result lives, and then has to catch up.
    void PlayThrough(const auto& spoil) {
        Play({.scene = "Intro"});
        Preferences::Get().SetInt("probe", 1);
        game.reset();
        // Removed before the snapshot, so a cache written on the spoiled disk would show up as a
        // difference, and a cache found at the end must be new.
        fs::remove_all(folder / "ContentCache");
        const auto before = ReadDisk();
        {
            const auto spoiled = spoil();
            game.emplace(Driver::SessionOptions{.dataFolder = folder.Path()});
            Driver::Errands::Win(*game);
            Preferences::Get().SetInt("probe", 2);
            LookAway();
        }
        // Paths and contents are both compared, so an added, lost or half-written file fails.
        // Comparing to a bool keeps whole files out of the failure message.
        EXPECT_TRUE(ReadDisk() == before);
        // Taken before the focus changes again, so these errors all stem from the spoiled time.
        const std::vector<std::string> errors = game->TakeErrors();
        LookAway();
        for (const std::string& save : saves) {
            EXPECT_THAT(errors, Contains(HasSubstr(save)));
            EXPECT_TRUE(Files::Read(folder / save) != before.at(folder / save)) << save;
        }

        Restart();
        Play({.scene = "Dashboard"});
        // The value 2 was set while writing failed; reading 1 would mean that it was lost with the
        // failed save.
        EXPECT_EQ(Preferences::Get().GetInt("probe"), 2);
        EXPECT_FALSE(fs::is_empty(folder / "ContentCache"));
    }
};

TEST_F(DiskTest, AFullDiskHarmsNoSaveAndStopsNoPlay) {
    PlayThrough([] { return Soak::FullDisk(8); });
}

TEST_F(DiskTest, NorDoesOneThatIsReadOnly) {
    // The object is built directly in the caller's variable. A copy destroyed on the way would
    // make the folder writable too early.
    PlayThrough([this] { return ReadOnlyFolder(folder.Path()); });
}

} // namespace
} // namespace Com::Pelvanto::Nyra
