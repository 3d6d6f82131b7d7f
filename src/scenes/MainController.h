// The main menu's controller (scene 0): the title, play, options, credits and the language
// chooser, the menu music and the back key. Its scene references are all required (see
// ListRequiredRefs); the menu's builder fills them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/AudioClip.h"
#include "engine/core/Component.h"
#include "framework/scene/IRequiredRefs.h"

namespace engine {
class AudioSource;
class GameObject;
class UiImage;
class UiText;
}  // namespace engine
class ImageButtonUI;
class LoadingImgUI;
class PanelAboutUI;
class PanelConfirmUI;
class PanelGalleryUI;
class PanelOptionsUI;

class MainController : public engine::Component, public IRequiredRefs {
public:
    LoadingImgUI* LoadingImg = nullptr;
    ImageButtonUI* PlayBtn = nullptr;
    engine::GameObject* OptionBtn = nullptr;
    engine::GameObject* AboutBtn = nullptr;
    PanelOptionsUI* PanelOptions = nullptr;
    PanelAboutUI* PanelAbout = nullptr;
    engine::AudioSource* MusicSource = nullptr;
    engine::GameObject* ChangeLngBtn = nullptr;
    engine::GameObject* LngRusBtn = nullptr;
    engine::GameObject* LngEngBtn = nullptr;
    engine::UiText* LngNameText = nullptr;
    engine::UiText* LngNameBackText = nullptr;
    engine::UiImage* BigTitle = nullptr;
    std::string BigTitleRus;
    std::string BigTitleEng;
    engine::AudioClipRef AudioClickSmall;
    // The story gallery (once a page was seen) and the new game (once the story has ended),
    // with the question before the reset; all may be absent.
    ImageButtonUI* GalleryBtn = nullptr;
    ImageButtonUI* NewGameBtn = nullptr;
    PanelGalleryUI* PanelGallery = nullptr;
    PanelConfirmUI* Confirm = nullptr;
    // The scene's other language pictures (button captions), switched with PlayBtn.
    std::vector<ImageButtonUI*> LanguagePictures;

    void ListRequiredRefs(RequiredRefs& refs) const override;

    void ShowOptions();
    void ShowAbout();
    void HideOptions();
    void HideAbout();
    void ShowGallery();
    void HideGallery();
    // Asks once, then resets the progress and starts the story from its first page.
    void AskNewGame();
    // The play button: the story scene when an episode is due, the level otherwise.
    void GoToMap();
    void ShowLanguageFlags();
    // 2 chooses English, any other index Russian.
    void SetLanguage(int languageIndex);
    void OnUpdateLanguage();
    void InitMusic();
    void SoundClickSmall();
    void BackPressed();
    void OnScreenSizeChange();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The middle of the menu's column and the gap between two buttons of a row, in working units.
    static constexpr float kColumnMiddle = 384.0f;
    static constexpr float kRowGap = 20.0f;

    void SetMenuControlsActive(bool active);
    void PlaceBottomRow();
    void SetFlagsActive(bool active);
    void UpdateBigTitle();

    engine::AudioSource* _audio = nullptr;
};
