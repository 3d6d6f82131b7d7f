/*
 * Looks the same key up once for each language, with equal parameters.
 */
#include "ui/widgets/Caption.h"

Caption Caption::Of(const std::string& key, const GameTexts::Params& params) {
    return {GameTexts::Get(GameLanguages::English, key, params),
            GameTexts::Get(GameLanguages::Russian, key, params)};
}
