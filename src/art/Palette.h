// The colours the game's art is drawn in, by where they are used. Values repeat across the
// groups on purpose for now: every picture keeps exactly the colours it had.
#pragma once

#include <glm/vec4.hpp>

namespace art::palette {

// The comic pages: paper, ink, skies and the things in the pictures.
namespace comic {
inline constexpr glm::vec4 kPaper{1.0f, 0.96f, 0.88f, 1.0f};
inline constexpr glm::vec4 kInk{0.22f, 0.12f, 0.07f, 1.0f};
inline constexpr glm::vec4 kSkyTop{0.64f, 0.83f, 0.93f, 1.0f};
inline constexpr glm::vec4 kSkyLow{0.99f, 0.84f, 0.60f, 1.0f};
inline constexpr glm::vec4 kNightTop{0.09f, 0.10f, 0.24f, 1.0f};
inline constexpr glm::vec4 kNightLow{0.27f, 0.20f, 0.36f, 1.0f};
inline constexpr glm::vec4 kSun{1.0f, 0.93f, 0.66f, 1.0f};
inline constexpr glm::vec4 kGlow{1.0f, 0.93f, 0.55f, 0.35f};
inline constexpr glm::vec4 kHill{0.55f, 0.72f, 0.36f, 1.0f};
inline constexpr glm::vec4 kHillDark{0.40f, 0.58f, 0.28f, 1.0f};
inline constexpr glm::vec4 kOrange{0.91f, 0.42f, 0.18f, 1.0f};
inline constexpr glm::vec4 kAmber{0.96f, 0.63f, 0.22f, 1.0f};
inline constexpr glm::vec4 kGreen{0.40f, 0.63f, 0.29f, 1.0f};
inline constexpr glm::vec4 kRed{0.84f, 0.27f, 0.24f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.84f, 0.32f, 1.0f};
inline constexpr glm::vec4 kDarkGold{0.86f, 0.62f, 0.16f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kWood{0.62f, 0.40f, 0.22f, 1.0f};
inline constexpr glm::vec4 kDarkWood{0.45f, 0.28f, 0.15f, 1.0f};
inline constexpr glm::vec4 kStone{0.76f, 0.71f, 0.64f, 1.0f};
inline constexpr glm::vec4 kDarkStone{0.55f, 0.50f, 0.46f, 1.0f};
inline constexpr glm::vec4 kSteel{0.34f, 0.36f, 0.40f, 1.0f};
inline constexpr glm::vec4 kSack{0.85f, 0.70f, 0.45f, 1.0f};
inline constexpr glm::vec4 kBlush{0.95f, 0.45f, 0.45f, 0.45f};
inline constexpr glm::vec4 kRoad{0.90f, 0.78f, 0.58f, 1.0f};
inline constexpr glm::vec4 kPurple{0.50f, 0.27f, 0.56f, 1.0f};
inline constexpr glm::vec4 kBlue{0.30f, 0.50f, 0.80f, 1.0f};
inline constexpr glm::vec4 kUniform{0.36f, 0.40f, 0.48f, 1.0f};
}  // namespace comic

// The interface icons and the portraits' features.
namespace icon {
inline constexpr glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
inline constexpr glm::vec4 kDarkGold{0.85f, 0.6f, 0.1f, 1.0f};
inline constexpr glm::vec4 kInk{0.15f, 0.15f, 0.2f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kHeartRed{0.92f, 0.22f, 0.3f, 1};
inline constexpr glm::vec4 kClockBlue{0.2f, 0.55f, 0.85f, 1};
inline constexpr glm::vec4 kGiftPurple{0.6f, 0.3f, 0.85f, 1};
inline constexpr glm::vec4 kBookCover{0.55f, 0.3f, 0.2f, 1};
inline constexpr glm::vec4 kBookPage{0.98f, 0.95f, 0.85f, 1};
// A portrait's skin, hair and background, picked by its name.
inline constexpr glm::vec4 kSkins[] = {
    {0.98f, 0.82f, 0.68f, 1}, {0.9f, 0.7f, 0.52f, 1}, {0.75f, 0.55f, 0.4f, 1}};
inline constexpr glm::vec4 kHairs[] = {{0.35f, 0.2f, 0.1f, 1},
                                       {0.95f, 0.8f, 0.35f, 1},
                                       {0.15f, 0.12f, 0.1f, 1},
                                       {0.7f, 0.3f, 0.15f, 1},
                                       {0.75f, 0.75f, 0.78f, 1}};
inline constexpr glm::vec4 kBacks[] = {{0.55f, 0.75f, 0.95f, 1},
                                       {0.95f, 0.75f, 0.5f, 1},
                                       {0.65f, 0.9f, 0.65f, 1},
                                       {0.85f, 0.7f, 0.95f, 1}};
}  // namespace icon

// The 3D models: rgb, and in alpha how much the renderer's tint changes the colour.
namespace model {
inline constexpr glm::vec4 kSkin{0.96f, 0.78f, 0.62f, 0.0f};
inline constexpr glm::vec4 kEye{0.1f, 0.1f, 0.15f, 0.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
inline constexpr glm::vec4 kWood{0.55f, 0.36f, 0.2f, 1.0f};
}  // namespace model

}  // namespace art::palette
