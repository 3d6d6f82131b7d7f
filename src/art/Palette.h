// The one set of named colours every picture of the game is drawn in: the interface, the
// comic pages, the icons, the 3D models and the portraits. A colour used in two places is one
// entry here, so the gold of a coin icon is the gold of the coin model and of the comics.
#pragma once

#include <glm/vec4.hpp>

namespace art::palette {

// `c` with alpha `a`: a see-through shade, or for models how much the renderer's tint
// changes the colour (0 keeps it, 1 multiplies it fully).
constexpr glm::vec4 WithAlpha(const glm::vec4& c, float a) {
    // The alpha that `c` came with is dropped, not scaled: kBlack has alpha 1, and
    // WithAlpha(kBlack, 0.30f) is (0, 0, 0, 0.30). `a` is not clamped.
    return {c.x, c.y, c.z, a};
}

// Shared by all the art.
inline constexpr glm::vec4 kInk{0.22f, 0.12f, 0.07f, 1.0f};
// These are `inline constexpr`, so all source files that include them share one object, and a
// changed value needs each of those files compiled again.
inline constexpr glm::vec4 kPaper{1.0f, 0.96f, 0.88f, 1.0f};
// ui::kFaded is built from this and follows a change. The whites in `comic`, such as kPuffStrong
// and kGlint, are written out and do not.
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// Also the colour of townsperson 16 in people::kTownsfolk, so a change made for coins recolours
// that person too.
inline constexpr glm::vec4 kGold{1.0f, 0.84f, 0.32f, 1.0f};
inline constexpr glm::vec4 kDarkGold{0.86f, 0.62f, 0.16f, 1.0f};
inline constexpr glm::vec4 kSilver{0.80f, 0.82f, 0.86f, 1.0f};
inline constexpr glm::vec4 kBronze{0.76f, 0.46f, 0.24f, 1.0f};
// Worn by people::kRich as a shirt and used for townsperson 13; both change with it.
inline constexpr glm::vec4 kOrange{0.91f, 0.42f, 0.18f, 1.0f};
// Shared with townsperson 8 and the second of comic::kTownShirts.
inline constexpr glm::vec4 kAmber{0.96f, 0.63f, 0.22f, 1.0f};
inline constexpr glm::vec4 kGreen{0.40f, 0.63f, 0.29f, 1.0f};
// Shared with townsperson 14 and the fourth of comic::kTownShirts.
inline constexpr glm::vec4 kRed{0.84f, 0.27f, 0.24f, 1.0f};
// The shirt of people::kHarbos and the colour of townsperson 19, which keeps the two alike.
inline constexpr glm::vec4 kPurple{0.50f, 0.27f, 0.56f, 1.0f};
inline constexpr glm::vec4 kViolet{0.60f, 0.30f, 0.85f, 1.0f};
inline constexpr glm::vec4 kBlue{0.30f, 0.50f, 0.80f, 1.0f};
// Townsperson 17 takes this entry by name. comic::kRiver and the third of comic::kTownShirts hold
// the same numbers written out, so they must be changed by hand to stay equal.
inline constexpr glm::vec4 kSkyBlue{0.55f, 0.75f, 0.95f, 1.0f};
inline constexpr glm::vec4 kWood{0.62f, 0.40f, 0.22f, 1.0f};
inline constexpr glm::vec4 kDarkWood{0.45f, 0.28f, 0.15f, 1.0f};
inline constexpr glm::vec4 kSteel{0.34f, 0.36f, 0.40f, 1.0f};
inline constexpr glm::vec4 kSkyLow{0.99f, 0.84f, 0.60f, 1.0f};
inline constexpr glm::vec4 kSun{1.0f, 0.93f, 0.66f, 1.0f};
inline constexpr glm::vec4 kHill{0.55f, 0.72f, 0.36f, 1.0f};
inline constexpr glm::vec4 kHillDark{0.40f, 0.58f, 0.28f, 1.0f};
// The shirt of people::kSoldier and the colour of townspeople 9 and 10, so one edit here changes
// all three.
inline constexpr glm::vec4 kUniform{0.36f, 0.40f, 0.48f, 1.0f};
inline constexpr glm::vec4 kWool{0.96f, 0.94f, 0.88f, 1.0f};
inline constexpr glm::vec4 kMilk{0.98f, 0.98f, 1.0f, 1.0f};
inline constexpr glm::vec4 kFish{0.52f, 0.66f, 0.78f, 1.0f};
inline constexpr glm::vec4 kParchment{0.96f, 0.88f, 0.68f, 1.0f};

// The interface's own shades (UiStyle names them by role).
namespace ui {
// A deeper shade than the shared kSkyLow, with green 0.72 against 0.84 and blue 0.47 against 0.60.
// The names differ by two letters, so check which one is meant.
inline constexpr glm::vec4 kSkyLower{0.98f, 0.72f, 0.47f, 1.0f};
inline constexpr glm::vec4 kPanelEdge{0.78f, 0.48f, 0.24f, 1.0f};
inline constexpr glm::vec4 kRow{0.99f, 0.89f, 0.72f, 1.0f};
// Works out to (0.22, 0.12, 0.07, 0.78) and follows kInk when that changes.
inline constexpr glm::vec4 kPlaque = WithAlpha(kInk, 0.78f);
inline constexpr glm::vec4 kFaded = WithAlpha(kWhite, 0.35f);
inline constexpr glm::vec4 kShadow = WithAlpha(kBlack, 0.30f);
// Darker than kInk and not derived from it: a new ink colour reaches kPlaque but not this one.
inline constexpr glm::vec4 kBackdrop{0.18f, 0.09f, 0.04f, 0.70f};
inline constexpr glm::vec4 kNight{0.16f, 0.10f, 0.08f, 1.0f};
}  // namespace ui

// A person's colours: the same in the comics, on the model and in the portrait.
struct Look {
    // The people below fill these members by position: skin, hair, shirt, legs. All four have one
    // type, so reordering them would still compile and silently swap everyone's colours.
    glm::vec4 skin;
    glm::vec4 hair;
    // Five of the people take a shared entry here, while kHero and kTownsperson have their own.
    // The latter's 0.92 grey stays close to the tint it is multiplied by: kBlue gives about (0.28,
    // 0.46, 0.74).
    glm::vec4 shirt;
    glm::vec4 legs;
};

namespace people {
// The skin has the same numbers as the first of comic::kTownSkins, but the two are separate
// entries.
inline constexpr Look kRich{
    {0.98f, 0.82f, 0.68f, 1}, {0.62f, 0.36f, 0.16f, 1}, kOrange, {0.28f, 0.40f, 0.65f, 1}};
// Skin and hair equal the third of comic::kTownSkins and the second of comic::kTownHairs, each
// written out separately, so a change here does not reach the crowd's colours.
inline constexpr Look kJack{
    {0.90f, 0.70f, 0.52f, 1}, {0.15f, 0.12f, 0.10f, 1}, kGreen, {0.45f, 0.32f, 0.22f, 1}};
inline constexpr Look kHarbos{
    {0.96f, 0.78f, 0.66f, 1}, {0.72f, 0.72f, 0.75f, 1}, kPurple, {0.30f, 0.22f, 0.35f, 1}};
inline constexpr Look kSoldier{
    {0.93f, 0.76f, 0.62f, 1}, {0.3f, 0.2f, 0.1f, 1}, kUniform, {0.25f, 0.27f, 0.32f, 1}};
inline constexpr Look kCourier{
    {0.80f, 0.60f, 0.45f, 1}, {0.2f, 0.15f, 0.1f, 1}, kBlue, {0.35f, 0.30f, 0.28f, 1}};
// The generic hero figure.
inline constexpr Look kHero{{0.96f, 0.78f, 0.62f, 1},
                            {0.45f, 0.3f, 0.15f, 1},
                            {0.2f, 0.6f, 0.9f, 1},
                            {0.25f, 0.3f, 0.5f, 1}};
// The townspeople's shared model: a light shirt that each person's own colour tints.
inline constexpr Look kTownsperson{{0.96f, 0.78f, 0.62f, 1},
                                   {0.3f, 0.22f, 0.15f, 1},
                                   {0.92f, 0.92f, 0.92f, 1},
                                   {0.5f, 0.5f, 0.55f, 1}};
// Each townsperson's colour by number (the tint of the model and the shirt of the portrait):
// 2 boatman, 3 sign, 4 wizard, 5 mayor, 6 mayor's daughter, 7 banker, 8 pointsman, 9 officer,
// 10 soldier, 11 veteran, 12 gamin, 13 worker, 14 lumberjack, 15 exile, 16 market owner,
// 17 market worker, 18 miller, 19 the fogners' leader; 0 and 1 are nobody in particular.
inline constexpr glm::vec4 kTownsfolk[] = {{0.7f, 0.5f, 0.3f, 1},
                                           {0.7f, 0.5f, 0.3f, 1},
                                           kBlue,
                                           kWood,
                                           {0.45f, 0.2f, 0.65f, 1},
                                           {0.25f, 0.3f, 0.6f, 1},
                                           {0.95f, 0.55f, 0.7f, 1},
                                           {0.3f, 0.5f, 0.35f, 1},
                                           kAmber,
                                           kUniform,
                                           kUniform,
                                           {0.45f, 0.5f, 0.35f, 1},
                                           {0.7f, 0.5f, 0.3f, 1},
                                           kOrange,
                                           kRed,
                                           {0.4f, 0.4f, 0.45f, 1},
                                           kGold,
                                           kSkyBlue,
                                           kWool,
                                           kPurple};
}  // namespace people

// The comic pages: skies, light and the things in the pictures.
namespace comic {
inline constexpr glm::vec4 kSkyTop{0.64f, 0.83f, 0.93f, 1.0f};
inline constexpr glm::vec4 kNightTop{0.09f, 0.10f, 0.24f, 1.0f};
inline constexpr glm::vec4 kNightLow{0.27f, 0.20f, 0.36f, 1.0f};
// In this group an alpha below 1 means see-through, unlike in `model`, where alpha is the weight
// of the tint. Moving a colour between the groups changes what its fourth number does.
inline constexpr glm::vec4 kGlow{1.0f, 0.93f, 0.55f, 0.35f};
// `model` has a kStone too, with other numbers (0.55, 0.53, 0.5). Code that opens both namespaces
// with using-directives must still qualify the name, or it is ambiguous; kRoad is the same case.
inline constexpr glm::vec4 kStone{0.76f, 0.71f, 0.64f, 1.0f};
inline constexpr glm::vec4 kDarkStone{0.55f, 0.50f, 0.46f, 1.0f};
inline constexpr glm::vec4 kSack{0.85f, 0.70f, 0.45f, 1.0f};
inline constexpr glm::vec4 kBlush{0.95f, 0.45f, 0.45f, 0.45f};
inline constexpr glm::vec4 kRoad{0.90f, 0.78f, 0.58f, 1.0f};
inline constexpr glm::vec4 kTownLegs{0.40f, 0.33f, 0.28f, 1};
inline constexpr glm::vec4 kMouth{0.55f, 0.15f, 0.12f, 1};
inline constexpr glm::vec4 kMoonGlow{0.9f, 0.9f, 1.0f, 0.12f};
inline constexpr glm::vec4 kMoon{1.0f, 0.97f, 0.82f, 1};
inline constexpr glm::vec4 kStarlight{1.0f, 0.95f, 0.75f, 0.9f};
inline constexpr glm::vec4 kNightGround{0.20f, 0.26f, 0.25f, 1};
inline constexpr glm::vec4 kLeafShine{1, 1, 1, 0.18f};
inline constexpr glm::vec4 kPicket{0.80f, 0.58f, 0.34f, 1};
inline constexpr glm::vec4 kCellDark{0.18f, 0.14f, 0.16f, 1};
inline constexpr glm::vec4 kMarble{0.96f, 0.92f, 0.84f, 1};
// Pure white like kPuffSoft, kLeafShine and kGlint; only the alpha sets them apart, at 0.7, 0.5,
// 0.18 and 0.35.
inline constexpr glm::vec4 kPuffStrong{1, 1, 1, 0.7f};
inline constexpr glm::vec4 kPuffSoft{1, 1, 1, 0.5f};
inline constexpr glm::vec4 kSweat{0.55f, 0.80f, 0.98f, 1};
inline constexpr glm::vec4 kDoorway{0.2f, 0.15f, 0.15f, 1};
inline constexpr glm::vec4 kSilhouette{0.12f, 0.10f, 0.18f, 1};
inline constexpr glm::vec4 kRoomTop{0.50f, 0.32f, 0.22f, 1};
inline constexpr glm::vec4 kRoomLow{0.32f, 0.20f, 0.14f, 1};
// Same rgb as kLampGlow, only fainter. Where the two are blended one over the other with ordinary
// alpha, they cover 1 - 0.88 x 0.85, about 0.25, so the overlap is brighter than either alone.
inline constexpr glm::vec4 kLampGlowWide{1.0f, 0.85f, 0.5f, 0.12f};
inline constexpr glm::vec4 kLampGlow{1.0f, 0.85f, 0.5f, 0.15f};
inline constexpr glm::vec4 kRiver{0.55f, 0.75f, 0.95f, 1};
inline constexpr glm::vec4 kLanternGlowWide{1.0f, 0.85f, 0.4f, 0.15f};
inline constexpr glm::vec4 kLanternGlow{1.0f, 0.85f, 0.4f, 0.25f};
inline constexpr glm::vec4 kShadowBand{0.1f, 0.1f, 0.25f, 0.35f};
inline constexpr glm::vec4 kGlint{1, 1, 1, 0.35f};
inline constexpr glm::vec4 kHallWall{0.96f, 0.90f, 0.80f, 1};
inline constexpr glm::vec4 kLightBeam{1.0f, 0.9f, 0.6f, 0.15f};
// The crowd's arrays differ in length: 3 skins, 4 hairs, 5 shirts. An index has to be wrapped by
// the length of the array it reads; 4 is the last shirt but already past the end of the hairs.
inline constexpr glm::vec4 kTownSkins[] = {
    {0.98f, 0.82f, 0.68f, 1}, {0.75f, 0.55f, 0.40f, 1}, {0.90f, 0.70f, 0.52f, 1}};
inline constexpr glm::vec4 kTownHairs[] = {{0.95f, 0.80f, 0.35f, 1},
                                           {0.15f, 0.12f, 0.10f, 1},
                                           {0.70f, 0.30f, 0.15f, 1},
                                           {0.75f, 0.75f, 0.78f, 1}};
inline constexpr glm::vec4 kTownShirts[] = {
    {0.85f, 0.70f, 0.95f, 1}, kAmber, {0.55f, 0.75f, 0.95f, 1}, kRed, {0.95f, 0.95f, 0.85f, 1}};
// Three entries, so valid indices are 0 to 2, whatever the lengths of the arrays above.
inline constexpr glm::vec4 kHouseWalls[] = {
    {0.96f, 0.85f, 0.65f, 1}, {0.90f, 0.72f, 0.58f, 1}, {0.85f, 0.80f, 0.70f, 1}};

}  // namespace comic

// The 3D models: rgb, and in alpha how much the renderer's tint changes the colour.
namespace model {
// Alpha 1 lets a tint work in full: (1, 0.5, 0.5) turns this into (0.78, 0.39, 0.375). A white
// tint leaves it as it is.
inline constexpr glm::vec4 kPavement{0.78f, 0.78f, 0.75f, 1.0f};
inline constexpr glm::vec4 kPavementSeam{0.66f, 0.66f, 0.64f, 1.0f};
inline constexpr glm::vec4 kGrass{0.42f, 0.72f, 0.32f, 1.0f};
inline constexpr glm::vec4 kGrassPatch{0.36f, 0.66f, 0.28f, 1.0f};
inline constexpr glm::vec4 kWater{0.25f, 0.55f, 0.85f, 1.0f};
inline constexpr glm::vec4 kRipple{0.6f, 0.82f, 0.98f, 1.0f};
inline constexpr glm::vec4 kChimney{0.6f, 0.3f, 0.25f, 1.0f};
// The 1.0 does not make the glass opaque, and lowering it would not make it clearer; it would only
// weaken the tint. The same holds for kBonusGlass.
inline constexpr glm::vec4 kWindowGlass{0.65f, 0.85f, 1.0f, 1.0f};
inline constexpr glm::vec4 kLeavesLow{0.2f, 0.55f, 0.25f, 1.0f};
inline constexpr glm::vec4 kLeavesTop{0.25f, 0.65f, 0.3f, 1.0f};
inline constexpr glm::vec4 kFencePaint{0.95f, 0.93f, 0.88f, 1.0f};
inline constexpr glm::vec4 kDoor{0.6f, 0.38f, 0.2f, 1.0f};
inline constexpr glm::vec4 kDoorPanel{0.5f, 0.3f, 0.16f, 1.0f};
inline constexpr glm::vec4 kButtonBase{0.55f, 0.55f, 0.6f, 1.0f};
inline constexpr glm::vec4 kButtonTop{0.9f, 0.2f, 0.2f, 1.0f};
inline constexpr glm::vec4 kJumpPadBase{0.3f, 0.3f, 0.35f, 1.0f};
inline constexpr glm::vec4 kJumpPadTop{1.0f, 0.75f, 0.1f, 1.0f};
inline constexpr glm::vec4 kJumpPadArrow{0.9f, 0.3f, 0.1f, 1.0f};
// The queued turn's arrow on the road: bright against the grey asphalt.
inline constexpr glm::vec4 kTurnArrow{0.2f, 0.85f, 1.0f, 1.0f};
inline constexpr glm::vec4 kBonusGlass{0.4f, 0.9f, 0.95f, 1.0f};
inline constexpr glm::vec4 kExitStone{0.75f, 0.72f, 0.68f, 1.0f};
inline constexpr glm::vec4 kExitGlow{0.3f, 0.95f, 0.5f, 1.0f};
inline constexpr glm::vec4 kTrapBase{0.4f, 0.4f, 0.42f, 1.0f};
inline constexpr glm::vec4 kTrapSpike{0.75f, 0.75f, 0.78f, 1.0f};
// From here to kFireCore red stays near 1 while green climbs 0.25, 0.6, 0.95, which takes the
// flame from red through orange to yellow. Changing one layer alone can break that order.
inline constexpr glm::vec4 kFireOuter{0.95f, 0.25f, 0.1f, 1.0f};
inline constexpr glm::vec4 kFireMiddle{1.0f, 0.6f, 0.1f, 1.0f};
inline constexpr glm::vec4 kFireCore{1.0f, 0.95f, 0.4f, 1.0f};
inline constexpr glm::vec4 kStone{0.55f, 0.53f, 0.5f, 1.0f};
inline constexpr glm::vec4 kEnemyShirt{0.25f, 0.2f, 0.3f, 1.0f};
inline constexpr glm::vec4 kEnemyTrousers{0.15f, 0.12f, 0.18f, 1.0f};
inline constexpr glm::vec4 kEnemyHair{0.1f, 0.1f, 0.1f, 1.0f};
// Alpha 0 keeps the skin as written under any tint, while the shirt, trousers and hair beside it
// take the tint in full. In this namespace only this, kEnemyEyes and kGolemEye have it.
inline constexpr glm::vec4 kEnemySkin{0.55f, 0.75f, 0.5f, 0.0f};
inline constexpr glm::vec4 kEnemyEyes{0.9f, 0.1f, 0.1f, 0.0f};
inline constexpr glm::vec4 kEnemyHorn{0.3f, 0.3f, 0.3f, 1.0f};
inline constexpr glm::vec4 kGolemRock{0.5f, 0.45f, 0.4f, 1.0f};
// Each channel is 0.8 of kGolemRock (0.5 x 0.8 = 0.4, 0.45 x 0.8 = 0.36, 0.4 x 0.8 = 0.32). The
// numbers are written out, so change both to keep the ratio.
inline constexpr glm::vec4 kGolemDark{0.4f, 0.36f, 0.32f, 1.0f};
inline constexpr glm::vec4 kGolemEye{1.0f, 0.6f, 0.1f, 0.0f};
inline constexpr glm::vec4 kFlagPole{0.8f, 0.8f, 0.82f, 1.0f};
// Same numbers as kComb further down, yet a separate entry, so either can change alone.
inline constexpr glm::vec4 kFlagCloth{0.9f, 0.15f, 0.15f, 1.0f};
inline constexpr glm::vec4 kMillWall{0.92f, 0.88f, 0.78f, 1.0f};
inline constexpr glm::vec4 kMillRoof{0.65f, 0.3f, 0.2f, 1.0f};
inline constexpr glm::vec4 kAwningRed{0.95f, 0.3f, 0.3f, 1.0f};
inline constexpr glm::vec4 kAwningWhite{0.98f, 0.95f, 0.9f, 1.0f};
inline constexpr glm::vec4 kMarketOrange{0.95f, 0.5f, 0.1f, 1.0f};
inline constexpr glm::vec4 kMarketGreen{0.4f, 0.8f, 0.2f, 1.0f};
inline constexpr glm::vec4 kBarnWall{0.75f, 0.25f, 0.2f, 1.0f};
inline constexpr glm::vec4 kBarnRoof{0.4f, 0.35f, 0.3f, 1.0f};
inline constexpr glm::vec4 kBarnDoor{0.95f, 0.95f, 0.9f, 1.0f};
inline constexpr glm::vec4 kBattalionWall{0.45f, 0.5f, 0.35f, 1.0f};
// kBattalionWall less 0.05 in each channel, written out by hand; a new wall colour needs this one
// moved with it.
inline constexpr glm::vec4 kBattlement{0.4f, 0.45f, 0.3f, 1.0f};
inline constexpr glm::vec4 kBattalionDoor{0.3f, 0.3f, 0.3f, 1.0f};
inline constexpr glm::vec4 kCityHallWall{0.95f, 0.9f, 0.8f, 1.0f};
inline constexpr glm::vec4 kCityHallSpire{0.3f, 0.55f, 0.45f, 1.0f};
inline constexpr glm::vec4 kCityHallColumn{1.0f, 1.0f, 0.97f, 1.0f};
inline constexpr glm::vec4 kRoad{0.36f, 0.37f, 0.4f, 1.0f};
inline constexpr glm::vec4 kKerb{0.72f, 0.72f, 0.7f, 1.0f};
inline constexpr glm::vec4 kHouseWall{0.96f, 0.88f, 0.7f, 1.0f};
inline constexpr glm::vec4 kHouseRoof{0.8f, 0.3f, 0.22f, 1.0f};
// The town's places, houses, street things and animals.
inline constexpr glm::vec4 kBankStone{0.86f, 0.84f, 0.78f, 1.0f};
inline constexpr glm::vec4 kBankRoof{0.45f, 0.5f, 0.55f, 1.0f};
inline constexpr glm::vec4 kCastleStone{0.62f, 0.6f, 0.58f, 1.0f};
inline constexpr glm::vec4 kCastleRoof{0.3f, 0.35f, 0.6f, 1.0f};
inline constexpr glm::vec4 kPrisonStone{0.42f, 0.42f, 0.45f, 1.0f};
inline constexpr glm::vec4 kIronBars{0.12f, 0.12f, 0.14f, 1.0f};
inline constexpr glm::vec4 kWizardWall{0.45f, 0.35f, 0.65f, 1.0f};
inline constexpr glm::vec4 kWizardRoof{0.2f, 0.25f, 0.6f, 1.0f};
// The rgb of comic::kLanternGlow, but with alpha 1 as a tint weight rather than its 0.25 of
// opacity, so neither can stand in for the other.
inline constexpr glm::vec4 kWindowGlow{1.0f, 0.85f, 0.4f, 1.0f};
inline constexpr glm::vec4 kThatch{0.85f, 0.72f, 0.4f, 1.0f};
inline constexpr glm::vec4 kSlate{0.35f, 0.38f, 0.45f, 1.0f};
inline constexpr glm::vec4 kWallBlue{0.62f, 0.76f, 0.9f, 1.0f};
inline constexpr glm::vec4 kWallPink{0.95f, 0.7f, 0.68f, 1.0f};
inline constexpr glm::vec4 kWallGreen{0.66f, 0.82f, 0.6f, 1.0f};
inline constexpr glm::vec4 kWallYellow{0.98f, 0.85f, 0.45f, 1.0f};
inline constexpr glm::vec4 kWallWhite{0.97f, 0.96f, 0.93f, 1.0f};
inline constexpr glm::vec4 kRoofGreen{0.3f, 0.5f, 0.35f, 1.0f};
inline constexpr glm::vec4 kRoofBrown{0.5f, 0.32f, 0.2f, 1.0f};
inline constexpr glm::vec4 kShutter{0.25f, 0.45f, 0.3f, 1.0f};
inline constexpr glm::vec4 kSoil{0.4f, 0.26f, 0.15f, 1.0f};
inline constexpr glm::vec4 kFlowerRed{0.95f, 0.25f, 0.3f, 1.0f};
inline constexpr glm::vec4 kFlowerYellow{1.0f, 0.85f, 0.2f, 1.0f};
inline constexpr glm::vec4 kFlowerViolet{0.7f, 0.4f, 0.9f, 1.0f};
inline constexpr glm::vec4 kHay{0.93f, 0.8f, 0.35f, 1.0f};
inline constexpr glm::vec4 kCowPatch{0.15f, 0.13f, 0.12f, 1.0f};
inline constexpr glm::vec4 kSnout{0.95f, 0.65f, 0.65f, 1.0f};
inline constexpr glm::vec4 kBeak{1.0f, 0.7f, 0.15f, 1.0f};
inline constexpr glm::vec4 kComb{0.9f, 0.15f, 0.15f, 1.0f};
// A tint multiplies, so on a colour this dark it shows little: halving green takes it from 0.3 to
// 0.15, against 0.88 to 0.44 on kHouseWall. kCowPatch behaves likewise.
inline constexpr glm::vec4 kBeetleShell{0.18f, 0.3f, 0.22f, 1.0f};
}  // namespace model

}  // namespace art::palette
