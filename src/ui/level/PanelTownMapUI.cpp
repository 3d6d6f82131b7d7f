/*
 * Builds and draws the town map: explored streets, numbered places, the hero and the story's
 * target, with a legend below. Build creates the fixed parts once; each Open redraws everything
 * through Refresh and then shows the card. DrawStreets works out the origin, scale and offset that
 * MapPoint uses to turn ground points into drawing points, so it runs before the marks are put.
 * Images for streets and places are made when first needed and reused afterwards.
 */
#include "ui/level/PanelTownMapUI.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiRect.h"
#include "engine/core/UiText.h"
#include "level/HeroMan.h"
#include "level/ILevelActions.h"
#include "level/TownExplorerLogic.h"
#include "state/RuvaLife.h"
#include "tasks/StoryTarget.h"
#include "tasks/TaskController.h"
#include "tasks/TaskDotLogic.h"
#include "ui/level/LevelUiFactory.h"
#include "ui/widgets/SubstrateUI.h"
#include "ui/widgets/UiLabels.h"

namespace {

using S = UiStyle;

// Room left round the town inside the drawing, in working units.
constexpr float kMargin = 20.0f;
// The legend hangs from this height: the hero's row at 640, the target's at 700 and the places
// from 800.
constexpr float kLegendY = 640.0f;
constexpr float kPlaceRow = 48.0f;
// Rows in one column of the legend. Build makes two columns, so at most 14 places are listed and
// marked.
constexpr int kPlaceRows = 7;

// Drops the height: the result's x is the world x and its y is the world z.
glm::vec2 Ground(const engine::Transform& transform) {
    const glm::vec3 p = transform.position();
    return {p.x, p.z};
}

// One quest shown or completed is enough. A place with an empty list is never named and so gets no
// mark.
bool Named(const TownPlace& place) {
    return std::any_of(place.namedBy.begin(), place.namedBy.end(), [](std::int16_t quest) {
        return RuvaLife::UserQuests().IsShowed(quest) || RuvaLife::UserQuests().IsCompleted(quest);
    });
}

std::string HeroName(HeroTypes hero) {
    return RuvaLife::Text(hero == HeroTypes::Hero1 ? "names.rich" : "names.jack");
}

}  // namespace

PanelTownMapUI& PanelTownMapUI::Build(LevelUiFactory& f, engine::GameObject& panels) {
    SubstrateUI& backdrop = f.Backdrop(panels, "TownMapBackdrop");
    engine::GameObject& card = f.Panel(panels, "TownMap", {24.0f, 80.0f}, {720.0f, 1160.0f});
    auto& map = card.AddComponent<PanelTownMapUI>();
    map.Substrate = &backdrop;
    std::tie(map.TitleBackTxt, map.TitleTxt) =
        f.Shadowed(card, "Title", {40.0f, 24.0f}, {560.0f, 80.0f}, S::TitleSize, S::Primary);
    PanelTownMapUI* self = &map;
    f.IconButton(card, "CloseBtn", {648.0f, -28.0f}, 96.0f, S::Danger, "ui-close",
                 [self] { self->Close(); });

    f.Image(card, "Paper", kMapPos, kMapSize, S::Rounded, S::Row);
    map.Drawing = &f.Node(card, "Drawing", kMapPos, kMapSize);
    // Drawn in this order: streets, the target's ring, the places, the hero on top.
    f.Node(*map.Drawing, "Streets", {0.0f, 0.0f}, kMapSize);
    map.TargetMark =
        &f.Image(*map.Drawing, "Target", {0.0f, 0.0f}, glm::vec2(kTargetMark), S::Circle, S::Gold);
    f.Node(*map.Drawing, "Places", {0.0f, 0.0f}, kMapSize);
    map.HeroMark =
        &f.Image(*map.Drawing, "Hero", {0.0f, 0.0f}, glm::vec2(kHeroMark), S::Circle, S::Danger);

    f.Image(card, "HeroKey", {44.0f, kLegendY + 11.0f}, glm::vec2(kHeroMark), S::Circle, S::Danger);
    map.HeroTxt = &f.Text(card, "HeroTxt", {100.0f, kLegendY}, {596.0f, 56.0f}, S::HintSize, S::Ink,
                          engine::TextAlign::MiddleLeft);
    f.Image(card, "TargetKey", {38.0f, kLegendY + 80.0f}, glm::vec2(kPlaceMark), S::Circle,
            S::Gold);
    map.TargetTxt = &f.Text(card, "TargetTxt", {100.0f, kLegendY + 60.0f}, {596.0f, 84.0f},
                            S::HintSize, S::Ink, engine::TextAlign::MiddleLeft);
    // The rows fill the left column first. For i = 9 the column is 9 / 7 = 1 and the row 9 % 7 =
    // 2, which puts the text at x 370 and y 896.
    for (int i = 0; i < 2 * kPlaceRows; ++i) {
        const glm::vec2 at{40.0f + 330.0f * static_cast<float>(i / kPlaceRows),
                           kLegendY + 160.0f + kPlaceRow * static_cast<float>(i % kPlaceRows)};
        map.PlaceTxts.push_back(&f.Text(card, "PlaceTxt" + std::to_string(i + 1), at,
                                        {320.0f, kPlaceRow}, S::HintSize, S::Ink,
                                        engine::TextAlign::MiddleLeft));
    }
    card.SetActive(false);
    return map;
}

void PanelTownMapUI::OnLanguageChanged() {
    // A hidden map needs no work here, since Open redraws it in the current language.
    if (IsShowed) {
        Refresh();
    }
}

void PanelTownMapUI::Open(std::function<void()> onClosed) {
    // Replaces whatever callback was stored, also when the new one is empty.
    _onClosed = std::move(onClosed);
    Refresh();
    Show();
}

void PanelTownMapUI::Close() {
    if (!IsShowed) {
        return;
    }
    Hide();
    // The member is emptied before the call, so the callback runs once, and one that opens the map
    // again does not have its new callback wiped out.
    if (std::function<void()> closed = std::exchange(_onClosed, {})) {
        closed();
    }
}

glm::vec2 PanelTownMapUI::MapPoint(glm::vec2 ground) const {
    // Up the screen is -x on the ground and right is +z, as the level's camera shows it.
    return _offset + glm::vec2(ground.y - _origin.y, ground.x - _origin.x) * _scale;
}

void PanelTownMapUI::Put(engine::UiImage& mark, glm::vec2 ground, float size) const {
    auto* rect = mark.gameObject().GetComponent<engine::UiRect>();
    rect->size = glm::vec2(size);
    // The position is the mark's corner, so half the size is taken off to centre it on the point:
    // a mark of size 40 for {60, 40} starts at {40, 20}.
    rect->position = MapPoint(ground) - glm::vec2(size * 0.5f);
    mark.gameObject().SetActive(true);
}

void PanelTownMapUI::Refresh() {
    SetLabels(TitleBackTxt, TitleTxt, RuvaLife::Text("townmap.title"));
    // Without an explorer the streets are not redrawn and the marks use the origin, scale and
    // offset already held.
    if (const auto* explorer = gameObject().scene().FindObjectOfType<TownExplorerLogic>()) {
        DrawStreets(*explorer);
    }
    DrawPlaces();
    DrawHeroAndTarget();
}

void PanelTownMapUI::DrawStreets(const TownExplorerLogic& explorer) {
    const TownStreets& streets = explorer.Streets;
    const glm::vec2 extent = streets.Max() - streets.Min();
    const glm::vec2 room = kMapSize - glm::vec2(2.0f * kMargin);
    _origin = streets.Min();
    // The smaller ratio is taken so that the town fits both ways; extent.y, the span along z, is
    // matched with the drawing's width. With room {600, 400} and extent {200, 100} the ratios are
    // 6 and 2, so the scale is 2. The floor of 1 prevents a division by zero when the streets have
    // no extent.
    _scale = std::min(room.x / std::max(extent.y, 1.0f), room.y / std::max(extent.x, 1.0f));
    // Splits the space left over evenly, which centres the town in the drawing.
    _offset = (kMapSize - glm::vec2(extent.y, extent.x) * _scale) * 0.5f;
    engine::GameObject& layer = *Drawing->FindChild("Streets");
    LevelUiFactory f(gameObject().scene());
    // Adds images only for pieces that have none yet; image i stays with piece i, which the loop
    // below relies on.
    for (std::size_t i = _streets.size(); i < streets.Pieces().size(); ++i) {
        _streets.push_back(&f.Image(layer, "Street" + std::to_string(i + 1), {0.0f, 0.0f},
                                    {0.0f, 0.0f}, "", S::HillDark));
    }
    for (std::size_t i = 0; i < _streets.size(); ++i) {
        const TownStreets::Piece& piece = streets.Pieces()[i];
        const glm::vec2 a = MapPoint(piece.from);
        const glm::vec2 b = MapPoint(piece.to);
        const glm::vec2 half(piece.width * 0.5f * _scale);
        auto* rect = _streets[i]->gameObject().GetComponent<engine::UiRect>();
        // Min and abs make the direction of the piece irrelevant, and half the width is added on
        // every side so that streets join at corners. From {100, 50} to {160, 50} with a half
        // width of 5, the rectangle starts at {95, 45} and measures {70, 10}.
        rect->position = glm::min(a, b) - half;
        rect->size = glm::abs(b - a) + 2.0f * half;
        _streets[i]->gameObject().SetActive(explorer.IsExplored(i));
    }
}

void PanelTownMapUI::DrawPlaces() {
    const auto* script = gameObject().scene().FindObjectOfType<TaskController>();
    static const std::vector<TownPlace> kNone;
    // With no script the list is empty, so the loops below that use the script do not run.
    const std::vector<TownPlace>& places = script != nullptr ? script->TownPlaces() : kNone;
    LevelUiFactory f(gameObject().scene());
    engine::GameObject& layer = *Drawing->FindChild("Places");
    for (std::size_t i = _places.size(); i < places.size(); ++i) {
        engine::UiImage& mark = f.Image(layer, "Place" + std::to_string(i + 1), {0.0f, 0.0f},
                                        glm::vec2(kPlaceMark), S::Circle, S::Secondary);
        _placeNumbers.push_back(&f.Text(mark.gameObject(), "Number", {0.0f, 0.0f},
                                        glm::vec2(kPlaceMark), S::HintSize, S::Ink));
        _places.push_back(&mark);
    }
    std::size_t shown = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const TaskDotLogic* dot = script->Flow().GetTaskDot(script->WorldNum(), places[i].task);
        // Hidden first, so a place that is skipped this time does not keep its mark from an
        // earlier drawing.
        _places[i]->gameObject().SetActive(false);
        if (dot == nullptr || !Named(places[i]) || shown >= PlaceTxts.size()) {
            continue;
        }
        // Counts only the places shown, so the legend has no gaps: if the first and third places
        // are shown, they get numbers 1 and 2 and the first two rows.
        const std::string number = std::to_string(++shown);
        Put(*_places[i], Ground(dot->transform()), kPlaceMark);
        // Called after Put, which sets the position it shifts. The earlier places have been
        // settled in this same pass, so it compares against their final spots.
        SetApart(i);
        _placeNumbers[i]->text = number;
        SetLabel(PlaceTxts[shown - 1], number + "  " + RuvaLife::Text(places[i].name));
    }
    // Clears the rows that a longer list may have filled before.
    for (std::size_t k = shown; k < PlaceTxts.size(); ++k) {
        SetLabel(PlaceTxts[k], "");
    }
}

// Places a street apart (the mayor and his daughter) would hide one another's number: a mark
// on an earlier one moves right until both read.
void PanelTownMapUI::SetApart(std::size_t place) {
    auto* rect = _places[place]->gameObject().GetComponent<engine::UiRect>();
    bool moved = true;
    // Each move starts the scan again, because the new spot may touch a mark already checked. With
    // marks of size 40 the limit is 36: a mark at x 110 beside one at x 100 on the same height
    // moves to 140 and then passes. A move always goes right by more than a tenth of a mark, so
    // the loop ends.
    while (moved) {
        moved = false;
        for (std::size_t k = 0; k < place && !moved; ++k) {
            const auto* other = _places[k]->gameObject().GetComponent<engine::UiRect>();
            if (_places[k]->gameObject().activeSelf() &&
                glm::distance(rect->position, other->position) < kPlaceMark * 0.9f) {
                rect->position.x = other->position.x + kPlaceMark;
                moved = true;
            }
        }
    }
}

void PanelTownMapUI::DrawHeroAndTarget() {
    const HeroMan* hero = _level != nullptr ? _level->Hero() : nullptr;
    // Hidden first, so no old mark stays when there is no hero to place.
    HeroMark->gameObject().SetActive(false);
    if (hero != nullptr) {
        Put(*HeroMark, Ground(hero->transform()), kHeroMark);
    }
    SetLabel(HeroTxt,
             RuvaLife::Text("townmap.hero",
                            {{"hero", HeroName(_level != nullptr ? _level->GetCurrentHeroType()
                                                                 : HeroTypes::Hero1)}}));
    const std::optional<StoryTarget> target = StoryTarget::In(gameObject().scene());
    TargetMark->gameObject().SetActive(false);
    // A target may come without a dot; the ring then stays hidden while the legend still gives the
    // hint.
    if (target && target->dot != nullptr) {
        Put(*TargetMark, Ground(target->dot->transform()), kTargetMark);
    }
    SetLabel(TargetTxt, target ? RuvaLife::Text("townmap.target",
                                                {{"hint", RuvaLife::Text(target->step.hint)}})
                               : RuvaLife::Text("townmap.no_target"));
}
