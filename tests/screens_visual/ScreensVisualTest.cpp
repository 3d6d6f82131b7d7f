// The game's screens as a player sees them, drawn by the real renderer in a real window (run
// under xvfb-run): menu, story, the level's intro, play, dialog, windows and panels, in both
// languages. Each picture must show something and differ from the others, and each screen
// must be laid out whole (LayoutFaults). With
// RUVA_SCREENSHOTS_DIR set, the pictures are also saved there (scripts/screenshots.sh).
#ifdef RUVA_HAS_DESKTOP
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayMaze.h"
#include "app/autoplay/AutoplayTapper.h"
#include "art/GameArtFixture.h"
#include "engine/assets/Font.h"
#include "engine/core/AccessibleUi.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/TextScale.h"
#include "engine/core/UiKeyFocus.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "framework/file_system/FileManager.h"
#include "level/HeroMan.h"
#include "level/LevelContoller.h"
#include "level/data/LevelData.h"
#include "screens_visual/LayoutFaults.h"
#include "state/ComfortSettings.h"
#include "state/FreshGame.h"
#include "state/RuvaLife.h"
#include "tasks/TaskController.h"
#include "tasks/TaskDotLogic.h"
#include "ui/level/ActionBigQuestPlaceUI.h"
#include "ui/level/ActionInventoryPlaceUI.h"
#include "ui/level/ActionTaskDialogUI.h"
#include "ui/level/ActionTaskUI.h"
#include "ui/level/PanelActionUI.h"
#include "ui/level/PanelLoseUI.h"
#include "ui/level/PanelPauseUI.h"
#include "ui/level/PanelTownMapUI.h"
#include "ui/level/PanelWinUI.h"
#include "ui/widgets/SpokenLabels.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;
// A 390 x 844 phone at two device pixels to the CSS pixel, kept at its CSS size; the same phone
// on its side for the landscape picture.
constexpr glm::ivec2 kWindow{780, 1688};
constexpr glm::ivec2 kWindowOnItsSide{1688, 780};
constexpr float kPhoneDpi = 320.0f;
// The first task of a new game: the helper at the start, whose dialog opens on arrival.
constexpr int kFirstTask = 16;
constexpr int kWorld = 1;
// The world map (see GameScenes).
constexpr int kMapScene = 3;

// A picture saved for a screen, and whether the screen shows words (so the language shows).
struct Shot {
    std::string name;
    engine::Image image;
    bool hasText = true;
};

// Distinct RGB colours, counted up to `limit`.
int Colours(const engine::Image& image, int limit) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < image.rgba.size() && static_cast<int>(seen.size()) < limit;
         i += 4) {
        seen.insert(image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16);
    }
    return static_cast<int>(seen.size());
}

// The share of pixels whose colour differs noticeably between two pictures of one size.
double Difference(const engine::Image& a, const engine::Image& b) {
    long changed = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        int sum = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            sum += std::abs(static_cast<int>(a.rgba[i + c]) - static_cast<int>(b.rgba[i + c]));
        }
        changed += sum > 48 ? 1 : 0;
    }
    return static_cast<double>(changed) / static_cast<double>(a.rgba.size() / 4);
}

engine::Image Shrink(const engine::Image& image) {
    engine::Image out(image.width / 2, image.height / 2);
    stbir_resize_uint8(image.rgba.data(), image.width, image.height, 0, out.rgba.data(), out.width,
                       out.height, 0, 4);
    return out;
}

// One window and renderer for the whole test; a fresh engine and new game per language.
class ScreensVisualTest : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display: run under xvfb-run -a";
        }
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        _dir =
            std::filesystem::temp_directory_path() / ("ruva-screens-" + std::to_string(getpid()));
        std::filesystem::remove_all(_dir);
        ASSERT_TRUE(_window.Open("Ruva Life screens", kWindow));
        ASSERT_TRUE(_renderer.Init());
        ASSERT_TRUE(_font.Load(engine::Font::DefaultPath()));
        const auto level =
            LevelData::Load(std::filesystem::path(RUVA_CONTENT) / "world1" / "level.json");
        ASSERT_TRUE(level) << level.error;
        _level = *level.data;
    }

    void TearDown() override {
        EndGame();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    // A new game in `language`, started on the main menu as the program starts it.
    void NewGame(GameLanguages language, const std::string& tag,
                 ComfortSettings::TextSize size = ComfortSettings::TextSize::Normal) {
        EndGame();
        _game = std::make_unique<gametest::FreshGame>();
        _engine = std::make_unique<engine::Engine>(engine::EngineSettings{_dir / tag, {}, 1});
        // The fresh run starts with a default screen; the window already open is the screen.
        const glm::ivec2 screen = _window.framebufferSize();
        engine::Screen::Set(screen.x, screen.y, 0.0f);
        FileManager::SetFolder(&_engine->dataFolder());
        engine::AccessibleUi::SetNaming(SpokenLabels::Naming());
        RuvaLife::SetLanguage(language);
        ComfortSettings::SetTextSize(size);
        GameScenes::Register(_level);
        engine::SceneManager::LoadScene(RuvaLife::kMenuScene);
        engine::SceneManager::ApplyPending();
    }

    void EndGame() {
        if (_engine == nullptr) {
            return;
        }
        engine::SceneManager::Reset();
        _engine.reset();
        _game.reset();
    }

    engine::Scene& scene() { return *engine::SceneManager::GetActiveScene(); }
    void Frame(const engine::InputFrame& input = {}) { _engine->loop().Frame(kFrame, input); }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            Frame();
        }
    }
    void Play(const std::vector<engine::InputFrame>& frames) {
        for (const engine::InputFrame& f : frames) {
            Frame(f);
        }
    }
    void PressKey(engine::KeyCode key) { Play(AutoplayTapper::Key(key)); }
    // Taps the shown button called `name` (inside `under` when given); false when it is not
    // on screen.
    bool Tap(const std::string& name, const std::string& under = {}) {
        engine::UiButton* button =
            AutoplayTapper::Find(AutoplayTapper::Shown(scene()), name, under);
        if (button == nullptr) {
            return false;
        }
        Play(AutoplayTapper::Tap(AutoplayTapper::CentrePixels(*button)));
        return true;
    }
    // Runs frames until `done` holds or `seconds` have passed.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0.0; t < seconds && !done(); t += kFrame) {
            Frame();
        }
        return done();
    }

    LevelContoller& level() { return *scene().FindObjectOfType<LevelContoller>(); }
    PanelActionUI& hud() { return *scene().FindObjectOfType<PanelActionUI>(); }

    // Leads the hero with arrow keys to the first task point, the way a player runs there,
    // until its dialog opens.
    bool RunToTheFirstDialog() {
        auto* script = scene().FindObjectOfType<TaskController>();
        TaskDotLogic* dot =
            script != nullptr ? script->Flow().GetTaskDot(kWorld, kFirstTask) : nullptr;
        if (dot == nullptr) {
            return false;
        }
        const AutoplayMaze::Goal goal{AutoplayMaze::GroundOf(*dot), dot->CanReactionInHeroMove};
        for (int frame = 0; frame < 3000; ++frame) {
            if (hud().Tasks->DialogUI->IsShowed) {
                return true;
            }
            HeroMan* hero = level().Hero();
            if (hero == nullptr || !level().HeroCanMove() ||
                hero->LastMoveDir() != HeroMoveDirection::Idle || hero->InJump()) {
                Frame();
                continue;
            }
            const AutoplayMaze maze = AutoplayMaze::Read(scene());
            const glm::vec2 at = AutoplayMaze::GroundOf(*hero);
            const AutoplayMaze::Exits exits{
                hero->CanMove(HeroMoveDirection::Up), hero->CanMove(HeroMoveDirection::Right),
                hero->CanMove(HeroMoveDirection::Down), hero->CanMove(HeroMoveDirection::Left)};
            const AutoplayMaze::Route route = maze.Find(at, maze.NodeAt(at), exits, goal);
            if (!route.found || route.first == HeroMoveDirection::Idle) {
                Frame();
                continue;
            }
            Play(AutoplayTapper::Arrow(route.first));
        }
        return false;
    }

    // The level loaded again, past its intro and first hint.
    void RestartLevel() {
        engine::SceneManager::LoadScene(RuvaLife::kLevelScene);
        engine::SceneManager::ApplyPending();
        Run(2.0);
        EXPECT_TRUE(Tap("NextBtn", "Tutorial"));
        Run(0.5);
    }

    // Draws the active scene and keeps the picture under `name`.
    void Capture(std::vector<Shot>& shots, const std::string& name, bool hasText = true) {
        const glm::ivec2 size = _window.framebufferSize();
        _renderer.Render(&scene(), size);
        shots.push_back({name, Shrink(engine::Screenshot::Read({0, 0, size.x, size.y})), hasText});
        _window.SwapBuffers();
        ExpectLaidOut(name);
        ExpectSpoken(name);
    }

    // Every button a tap could reach is mirrored for a screen reader under a name it can say;
    // the names are kept by screen and language (the last capture's).
    void ExpectSpoken(const std::string& name) {
        const std::string lang = engine::AccessibleUi::Language();
        std::vector<std::string>& labels = _spoken[name + "-" + lang];
        labels.clear();
        for (const engine::AccessibleButton& button : engine::AccessibleUi::Buttons()) {
            EXPECT_FALSE(button.label.empty() || button.label.starts_with("text:"))
                << name << " (" << lang << "): the button of id " << button.id << " at "
                << button.rect.x << ", " << button.rect.y << " is called '" << button.label << "'";
            labels.push_back(button.label);
        }
        EXPECT_EQ(labels.size(), engine::UiKeyFocus::Reachable(scene()).size()) << name;
    }

    // Every text inside its box and what it sits on, one caption size per row of like
    // buttons, and no two shown panels overlapping.
    void ExpectLaidOut(const std::string& name) {
        const std::string where = name + " (" +
                                  (RuvaLife::Language() == GameLanguages::English ? "en" : "ru") +
                                  ", text x" + std::to_string(engine::TextScale::Get()) + ")";
        for (const std::string& fault : LayoutFaults::Find(scene(), _font)) {
            ADD_FAILURE() << where << ": " << fault;
        }
    }

    // Every screen of the walk through a new game, in the order a player meets them.
    void TakeAll(GameLanguages language, const std::string& tag, std::vector<Shot>& shots,
                 ComfortSettings::TextSize size = ComfortSettings::TextSize::Normal) {
        NewGame(language, tag, size);
        Run(1.0);
        Capture(shots, "menu");

        ASSERT_TRUE(Tap("OptionBtn"));
        Run(0.6);
        Capture(shots, "options");
        ASSERT_TRUE(Tap("SettingsBtn", "PanelOptions"));
        Run(0.6);
        Capture(shots, "settings");
        ASSERT_TRUE(Tap("MoreBtn", "PanelSettings"));
        Run(0.3);
        Capture(shots, "settings-more");
        ASSERT_TRUE(Tap("BackBtn", "PanelSettings"));
        ASSERT_TRUE(Tap("CloseBtn", "PanelSettings"));
        ASSERT_TRUE(Tap("CloseBtn", "PanelOptions"));
        ASSERT_TRUE(Tap("AboutBtn"));
        Run(0.6);
        Capture(shots, "credits");
        ASSERT_TRUE(Tap("CloseBtn", "PanelAbout"));
        Run(0.6);

        ASSERT_TRUE(Tap("PlayBtn"));
        ASSERT_TRUE(RunUntil([&] { return scene().buildIndex() == RuvaLife::kStoryScene; }, 3));
        Run(1.5);
        Capture(shots, "story");

        ASSERT_TRUE(Tap("NextBtn"));
        ASSERT_TRUE(RunUntil([&] { return scene().buildIndex() == RuvaLife::kLevelScene; }, 3));
        Run(0.5);
        Capture(shots, "level-intro");
        Run(1.5);
        Capture(shots, "tip");
        // The first hint waits on the start point; the player sends it away.
        EXPECT_TRUE(Tap("NextBtn", "Tutorial"));
        // Three coins picked up: the round's count shows them, the money stays as saved.
        for (int coin = 0; coin < 3; ++coin) {
            level().OnMoneyCollected();
        }
        Run(0.5);
        Capture(shots, "level-running");

        PressKey(engine::KeyCode::I);
        Run(0.6);
        EXPECT_TRUE(hud().InventoryPlace->IsShowed);
        Capture(shots, "inventory");
        PressKey(engine::KeyCode::Escape);
        Run(0.6);

        PressKey(engine::KeyCode::Escape);
        Run(0.6);
        EXPECT_TRUE(scene().FindObjectOfType<PanelPauseUI>()->IsShowed);
        Capture(shots, "pause");
        PressKey(engine::KeyCode::Escape);
        Run(0.5);

        ASSERT_TRUE(Tap("ControlsBtn"));
        Run(0.6);
        Capture(shots, "control-type");
        ASSERT_TRUE(Tap("CloseBtn", "Controls"));
        Run(0.5);

        ASSERT_TRUE(RunToTheFirstDialog());
        Run(1.0);
        Capture(shots, "dialog");
        // Read to its end with the space key, the dialog gives the first quest.
        for (int press = 0; press < 100 && hud().Tasks->DialogUI->IsShowed; ++press) {
            PressKey(engine::KeyCode::Space);
            Run(0.2);
        }
        EXPECT_FALSE(hud().Tasks->DialogUI->IsShowed);
        Run(1.0);

        PressKey(engine::KeyCode::Q);
        Run(0.6);
        EXPECT_TRUE(hud().BigQuestPlace->IsShowed);
        Capture(shots, "quest-log");

        // The streets run on the way to the first dialog, the farm the quest names, the target.
        PressKey(engine::KeyCode::M);
        Run(0.6);
        EXPECT_TRUE(hud().TownMap->IsShowed);
        Capture(shots, "town-map");
        PressKey(engine::KeyCode::M);
        Run(0.5);

        // A key picked up and not yet kept: Restart asks first.
        RestartLevel();
        level().OnGoldKeyCollected();
        PressKey(engine::KeyCode::Escape);
        Run(0.6);
        ASSERT_TRUE(Tap("RestartBtn", "Pause"));
        Run(0.6);
        Capture(shots, "confirm");
        ASSERT_TRUE(Tap("CancelBtn", "LeaveConfirm"));
        PressKey(engine::KeyCode::Escape);
        Run(0.5);

        // The end panels need the exit or a fall, far away for a new game: the controller's
        // own reports stand in for the hero reaching them, each in a level started afresh.
        RestartLevel();
        level().OnHeroInExit();
        Run(1.6);
        EXPECT_TRUE(scene().FindObjectOfType<PanelWinUI>()->IsShowed);
        Capture(shots, "win");

        RestartLevel();
        level().OnHeroDie(LevelContoller::kLoseCaught);
        Run(1.6);
        EXPECT_TRUE(scene().FindObjectOfType<PanelLoseUI>()->IsShowed);
        Capture(shots, "lose");

        engine::SceneManager::LoadScene(kMapScene);
        engine::SceneManager::ApplyPending();
        Run(1.0);
        Capture(shots, "map");
    }

    // A new game's level, past its intro and first hint.
    void IntoTheLevel(GameLanguages language, const std::string& tag) {
        NewGame(language, tag);
        PlayIntoTheLevel();
    }
    // From the menu of a new game into its level, past its intro and first hint.
    void PlayIntoTheLevel() {
        Run(1.0);
        EXPECT_TRUE(Tap("PlayBtn"));
        EXPECT_TRUE(RunUntil([&] { return scene().buildIndex() == RuvaLife::kStoryScene; }, 3));
        Run(1.0);
        EXPECT_TRUE(Tap("NextBtn"));
        EXPECT_TRUE(RunUntil([&] { return scene().buildIndex() == RuvaLife::kLevelScene; }, 3));
        Run(2.0);
        EXPECT_TRUE(Tap("NextBtn", "Tutorial"));
    }

    // The hero sent running along the first street, caught mid-stride.
    Shot MidStride(GameLanguages language, const std::string& tag) {
        IntoTheLevel(language, tag);
        PressKey(engine::KeyCode::RightArrow);
        Run(0.3);
        std::vector<Shot> shots;
        Capture(shots, "level-stride", false);
        return shots.front();
    }

    // The running level on a phone turned on its side: too small to play, it asks to be
    // turned upright. The window is turned back afterwards.
    Shot OnItsSide(GameLanguages language, const std::string& tag) {
        IntoTheLevel(language, tag);
        EXPECT_TRUE(_window.Resize(kWindowOnItsSide));
        // At a phone's density, as the browser reports it, not the desktop monitor's.
        engine::Screen::Set(kWindowOnItsSide.x, kWindowOnItsSide.y, kPhoneDpi);
        Run(1.0);
        std::vector<Shot> shots;
        Capture(shots, "level-landscape", false);
        EXPECT_TRUE(_window.Resize(kWindow));
        return shots.front();
    }

    // Writes the pictures into $RUVA_SCREENSHOTS_DIR, when it is set, as NAME-LANG.png.
    void Save(const std::vector<Shot>& shots, const std::string& tag) {
        const char* dir = std::getenv("RUVA_SCREENSHOTS_DIR");
        if (dir == nullptr || *dir == '\0') {
            return;
        }
        std::filesystem::create_directories(dir);
        for (const Shot& shot : shots) {
            const auto file = std::filesystem::path(dir) / (shot.name + "-" + tag + ".png");
            EXPECT_TRUE(engine::Screenshot::WritePng(file, shot.image)) << file;
        }
    }

    std::filesystem::path _dir;
    std::map<std::string, std::vector<std::string>> _spoken;
    engine::DesktopWindow _window;
    engine::Renderer _renderer{GameAssets()};
    engine::Font _font;
    LevelData _level;
    // Each game's run, made before its engine and gone after it, as in the program.
    std::unique_ptr<gametest::FreshGame> _game;
    std::unique_ptr<engine::Engine> _engine;
};

// Each screen shows a picture, not a cleared frame, and no two screens look alike.
void ExpectDistinctScreens(const std::vector<Shot>& shots) {
    for (const Shot& shot : shots) {
        EXPECT_GE(Colours(shot.image, 64), 64) << shot.name << " looks blank";
    }
    for (std::size_t i = 0; i < shots.size(); ++i) {
        for (std::size_t j = i + 1; j < shots.size(); ++j) {
            EXPECT_GT(Difference(shots[i].image, shots[j].image), 0.02)
                << shots[i].name << " and " << shots[j].name << " look alike";
        }
    }
}

TEST_F(ScreensVisualTest, EveryScreenInBothLanguagesShowsItselfAndDiffersFromTheOthers) {
    std::vector<Shot> english;
    std::vector<Shot> russian;
    ASSERT_NO_FATAL_FAILURE(TakeAll(GameLanguages::English, "en", english));
    Save(english, "en");
    ASSERT_NO_FATAL_FAILURE(TakeAll(GameLanguages::Russian, "ru", russian));
    Save(russian, "ru");
    ASSERT_EQ(english.size(), 19u);
    ASSERT_EQ(russian.size(), english.size());
    ExpectDistinctScreens(english);
    ExpectDistinctScreens(russian);
    const Shot side = OnItsSide(GameLanguages::English, "side");
    EXPECT_EQ(side.image.width, kWindowOnItsSide.x / 2);
    EXPECT_GE(Colours(side.image, 64), 64) << "the landscape level looks blank";
    const Shot stride = MidStride(GameLanguages::English, "stride");
    EXPECT_GT(Difference(stride.image, english[0].image), 0.02) << "the stride shows no level";
    Save({side, stride}, "en");
    for (const char* name : {"menu", "options", "settings", "pause", "dialog", "win"}) {
        EXPECT_FALSE(_spoken[std::string(name) + "-en"].empty()) << name << " mirrors no button";
        EXPECT_NE(_spoken[std::string(name) + "-en"], _spoken[std::string(name) + "-ru"])
            << name << " names its buttons alike in both languages";
    }
    // The HUD has no key group, yet its buttons are reached while the round runs.
    for (const auto& [lang, pause] : {std::pair{"en", "Pause"}, std::pair{"ru", "Пауза"}}) {
        const auto& running = _spoken[std::string("level-running-") + lang];
        EXPECT_NE(std::find(running.begin(), running.end(), pause), running.end()) << lang;
    }
    for (std::size_t i = 0; i < english.size(); ++i) {
        if (english[i].hasText) {
            EXPECT_GT(Difference(english[i].image, russian[i].image), 0.002)
                << english[i].name << " shows the same words in both languages";
        }
    }
}

// Every screen at the larger text sizes, in both languages, on a phone held upright and on a
// screen wider than tall (a desktop window or a tablet on its side, large enough to play).
TEST_F(ScreensVisualTest, EveryScreenAtEachTextSizeBothLanguagesAndBothWaysUpIsLaidOutWhole) {
    using Size = ComfortSettings::TextSize;
    const std::pair<Size, const char*> sizes[] = {
        {Size::Normal, "normal"}, {Size::Large, "large"}, {Size::Largest, "largest"}};
    const std::pair<GameLanguages, const char*> languages[] = {{GameLanguages::English, "en"},
                                                               {GameLanguages::Russian, "ru"}};
    for (const auto& [window, way] :
         {std::pair{kWindowOnItsSide, "-side"}, std::pair{kWindow, ""}}) {
        ASSERT_TRUE(_window.Resize(window));
        for (const auto& [size, sizeName] : sizes) {
            if (size == Size::Normal && window == kWindow) {
                continue;  // the test above
            }
            for (const auto& [language, languageName] : languages) {
                const std::string tag = std::string(languageName) + "-" + sizeName + way;
                std::vector<Shot> shots;
                ASSERT_NO_FATAL_FAILURE(TakeAll(language, tag, shots, size));
                EXPECT_EQ(shots.size(), 19u) << tag;
                // The README shows the screens with the most words at the largest size.
                std::erase_if(shots, [&](const Shot& shot) {
                    return size != Size::Largest || window != kWindow ||
                           std::set<std::string>{"settings", "story",     "tip",
                                                 "dialog",   "quest-log", "pause"}
                                   .count(shot.name) == 0;
                });
                Save(shots, tag);
            }
        }
    }
}

// The left-handed HUD: laid out whole, and visibly not the right-handed one.
TEST_F(ScreensVisualTest, TheLeftHandedHudIsLaidOutWholeAndMirrored) {
    std::vector<Shot> shots;
    NewGame(GameLanguages::English, "right");
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheLevel());
    Capture(shots, "level-right-hand");
    NewGame(GameLanguages::English, "left");
    ComfortSettings::SetLeftHanded(true);
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheLevel());
    Capture(shots, "level-left-hand");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_GT(Difference(shots[0].image, shots[1].image), 0.01) << "the HUD did not move";
    Save({shots[1]}, "en");
}

}  // namespace
#endif
