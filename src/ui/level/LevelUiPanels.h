// The parts of a level's interface its builder made, for the code that builds on them (the
// level's comforts, tests). It only points at them: each part hears the level by itself.
#pragma once

class LoadingImgUI;
class PanelActionUI;
class PanelControlTypeUI;
class PanelIntroUI;
class PanelLoseUI;
class PanelPauseUI;
class PanelTutorialUI;
class PanelWinUI;

struct LevelUiPanels {
    LoadingImgUI* LoadingImg = nullptr;
    PanelActionUI* PanelAction = nullptr;
    PanelPauseUI* PanelPause = nullptr;
    PanelLoseUI* PanelLose = nullptr;
    PanelWinUI* PanelWin = nullptr;
    // Absent in a level without tutorial points.
    PanelTutorialUI* PanelTutorial = nullptr;
    PanelIntroUI* PanelIntro = nullptr;
    PanelControlTypeUI* PanelControls = nullptr;
};
