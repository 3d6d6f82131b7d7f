/*
 * Show restarts the fade from transparent, and Update raises the opacity each frame until it
 * reaches the goal, then goes idle.
 */
#include "ui/widgets/SubstrateUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/UiImage.h"

void SubstrateUI::Awake() {
    if (Img == nullptr) {
        Img = gameObject().GetComponent<engine::UiImage>();
    }
    _alphaMax = Color.a;
    _currAlpha = _alphaMin;
}

void SubstrateUI::Show() {
    _currAlpha = _alphaMin;
    // Applied before the object is activated, so the opacity of the last showing does not appear
    // again.
    ApplyAlpha();
    gameObject().SetActive(true);
    _showAnimGoing = true;
}

void SubstrateUI::Hide() {
    gameObject().SetActive(false);
}

void SubstrateUI::Update() {
    if (!_showAnimGoing) {
        return;
    }
    _currAlpha += SpeedAlpha * engine::Time::deltaTime();
    // From 0 to 0.7 at speed 2 takes about 0.35 s; the cap removes the last frame's overshoot.
    if (_currAlpha >= _alphaMax) {
        _currAlpha = _alphaMax;
        _showAnimGoing = false;
    }
    ApplyAlpha();
}

void SubstrateUI::ApplyAlpha() {
    if (Img == nullptr) {
        Img = gameObject().GetComponent<engine::UiImage>();
    }
    if (Img != nullptr) {
        Img->color = glm::vec4(Color.r, Color.g, Color.b, _currAlpha);
    }
}
