// The town map window: the streets the player has run along (the rest of the town stays
// blank), the led hero, the places the story has named so far and the target of the story's
// next step, the same one the quest log's hint and the HUD's pointer name. A legend under the
// map names the marks. It opens from the HUD (holding the round) and from the pause panel.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "level/ILevelListener.h"
#include "ui/widgets/ModalPanelUI.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine
class ILevelActions;
class LevelUiFactory;
class TownExplorerLogic;

class PanelTownMapUI : public ModalPanelUI, public ILevelListener {
public:
    // The drawing's box in the card, in working units.
    static constexpr glm::vec2 kMapPos{24.0f, 120.0f};
    static constexpr glm::vec2 kMapSize{672.0f, 500.0f};
    static constexpr float kHeroMark = 34.0f;
    static constexpr float kPlaceMark = 44.0f;
    static constexpr float kTargetMark = 64.0f;

    engine::UiText* TitleBackTxt = nullptr;
    engine::UiText* TitleTxt = nullptr;
    // The drawing, where the streets and marks are put.
    engine::GameObject* Drawing = nullptr;
    engine::UiImage* HeroMark = nullptr;
    engine::UiImage* TargetMark = nullptr;
    engine::UiText* HeroTxt = nullptr;
    engine::UiText* TargetTxt = nullptr;
    // The legend's lines of the named places, as many as the world has places.
    std::vector<engine::UiText*> PlaceTxts;

    // Builds the hidden window with its backdrop on the panels' canvas.
    static PanelTownMapUI& Build(LevelUiFactory& f, engine::GameObject& panels);

    void OnLevelStarted(ILevelActions& level) override { _level = &level; }
    void OnLanguageChanged() override;

    // Draws the map as it is now and shows it; `onClosed` runs when it closes.
    void Open(std::function<void()> onClosed = {});
    void Close();
    // Draws the map again from the explored streets and the story.
    void Refresh();

    // What is drawn, for the checks: one picture per street piece of the town (shown when
    // explored) and one mark per place of the world (shown when named).
    const std::vector<engine::UiImage*>& StreetImages() const { return _streets; }
    const std::vector<engine::UiImage*>& PlaceMarks() const { return _places; }
    // Where a ground point [x, z] lies in the drawing.
    glm::vec2 MapPoint(glm::vec2 ground) const;

private:
    void DrawStreets(const TownExplorerLogic& explorer);
    void DrawPlaces();
    void DrawHeroAndTarget();
    void Put(engine::UiImage& mark, glm::vec2 ground, float size) const;
    void SetApart(std::size_t place);

    ILevelActions* _level = nullptr;
    std::function<void()> _onClosed;
    std::vector<engine::UiImage*> _streets;
    std::vector<engine::UiImage*> _places;
    std::vector<engine::UiText*> _placeNumbers;
    glm::vec2 _origin{0.0f};
    glm::vec2 _offset{0.0f};
    float _scale = 1.0f;
};
