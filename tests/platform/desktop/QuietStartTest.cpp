// A player's start in a window with no sound device: the terminal shows the game's one warning,
// none of the sound libraries' own reports and no info lines.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <unistd.h>

TEST(QuietStart, WithNoSoundDeviceTheWindowPrintsItsOneWarningAndNothingElse) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "needs a display: run under xvfb-run -a";
    }
    const auto dir =
        std::filesystem::temp_directory_path() / ("ruva-quiet-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    // OpenAL on ALSA only, asked for a sound card no machine has: ALSA and OpenAL both have
    // their say while the device is looked for.
    const std::string command = "ALSOFT_DRIVERS=alsa ALSA_CARD=ruva-no-such-card " +
                                std::string(RUVA_BINARY) + " --frames 5 --data-dir " +
                                dir.string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    EXPECT_EQ(::pclose(pipe), 0) << output;
    EXPECT_EQ(output, "[warning] no audio device: the game runs silent\n");
    std::filesystem::remove_all(dir);
}
