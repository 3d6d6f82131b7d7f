// ruva_art_sheets: writes contact sheets of the game's drawn pictures as PNG files into a
// folder (docs/art through scripts/art-sheets.sh): the items with their English titles, the
// faces, the HUD's key slots from 0 to 3 keys with its buttons, the speech bubbles, and the
// town's models as the level camera sees them: the named places, the houses' variants, and
// the streets' things with the farm's animals.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "art/AnimalModels.h"
#include "art/Artwork.h"
#include "art/HouseModels.h"
#include "art/ItemPicture.h"
#include "art/ModelPreview.h"
#include "art/Palette.h"
#include "art/PlaceModels.h"
#include "art/StreetProps.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Caption.h"
#include "engine/assets/Font.h"
#include "engine/assets/Panel.h"
#include "engine/assets/Shapes.h"

namespace {

using engine::Image;
namespace palette = art::palette;

// The inventory items' English titles, in item order.
const char* const kItemTitles[art::ItemPicture::kCount] = {
    "nothing",           "a fish",         "fishing rod",
    "back door key",     "farm documents", "sheep paddock key",
    "farm key",          "Battalion pass", "the key (8)",
    "soldier's ticket",  "milk",           "the key (11)",
    "helm of Obedience", "the key (13)",   "market key",
    "castle key",        "sheep's wool"};

// One square of a sheet. Sheet paints `back` as a rounded plate first, then the picture and the
// label over it, so the plate's colour shows wherever the picture is transparent.
struct Cell {
    Image picture;
    std::string label;
    glm::vec4 back;
};

// Copies `from` over `to` at (x, y), scaled to `size` pixels wide, blending by its alpha and
// multiplied by `tint`.
void Paste(Image& to, const Image& from, int x, int y, int size, const glm::vec4& tint) {
    // The height follows from the width, keeping the proportions: a 312 x 96 picture pasted 160
    // wide comes out 49 high. The division rounds down, and `from` must not have zero width.
    const int height = size * from.height / from.width;
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < size; ++i) {
            // Nearest sample, no filtering. As i stays below `size`, the source column stays below
            // from.width: shrinking 256 to 128, the last i of 127 reads column 254.
            const std::uint8_t* p = from.At(i * from.width / size, j * from.height / height);
            // The source's own alpha is kept out of this colour and handed to Blend separately, so
            // c.a is just the tint's alpha.
            const glm::vec4 c = glm::vec4(p[0], p[1], p[2], 255.0f) / 255.0f * tint;
            // Clipping is done for each pixel, so a picture may hang over an edge of `to`, even at
            // a negative x or y.
            if (x + i >= 0 && x + i < to.width && y + j >= 0 && y + j < to.height) {
                to.Blend(x + i, y + j, c, p[3] / 255.0f);
            }
        }
    }
}

// Lays the cells out row by row, left to right, in their order in `cells`. Each has 20 pixels
// either side of the picture square, 12 above it and 44 below, where the label goes. `columns`
// must be positive, since the layout divides by it.
Image Sheet(const std::vector<Cell>& cells, int columns, int picture, const engine::Font& font) {
    const int cellW = picture + 40;
    const int cellH = picture + 56;
    // Rounds up so that a part-filled last row still gets its space: 7 cells in 6 columns make (7
    // + 5) / 6 = 2 rows.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    Image sheet(columns * cellW, rows * cellH);
    // The paper has to go down before the cells, because everything later is painted over it.
    engine::Shapes::Fill(sheet,
                         engine::Shapes::RoundBox(glm::vec2(sheet.width, sheet.height) / 2.0f,
                                                  glm::vec2(sheet.width, sheet.height), 0),
                         palette::kPaper);
    for (std::size_t n = 0; n < cells.size(); ++n) {
        const int x = static_cast<int>(n) % columns * cellW;
        const int y = static_cast<int>(n) / columns * cellH;
        // This is also the middle of the picture square, which starts at x + 20, y + 12, so plate
        // and picture share a centre.
        const glm::vec2 centre(x + cellW / 2.0f, y + 12 + picture / 2.0f);
        engine::Shapes::Fill(sheet,
                             engine::Shapes::RoundBox(centre, glm::vec2(picture / 2.0f + 8), 14),
                             cells[n].back);
        const Image& p = cells[n].picture;
        // The same sum Paste does for its height, repeated here to centre a wide picture
        // vertically. A 312 x 96 key row at 160 is 49 high and starts (160 - 49) / 2 = 55 pixels
        // down the square.
        const int h = picture * p.height / p.width;
        Paste(sheet, p, x + 20, y + 12 + (picture - h) / 2, picture, glm::vec4(1.0f));
        const Image text = engine::Caption::Draw(cells[n].label, &font);
        // Captions go in at half the size they were drawn, and a long one shrinks further to keep
        // within its cell: with 128-pixel pictures the cell is 168 wide, so no label passes 160.
        const int width = std::min(text.width / 2, cellW - 8);
        Paste(sheet, text, x + (cellW - width) / 2, y + picture + 26, width, palette::kInk);
    }
    return sheet;
}

// Looks `name` up in the registry and keeps only the sprite's image, so the artwork must have been
// added to `assets` first.
Cell Named(const engine::AssetRegistry& assets, const std::string& name, std::string label,
           const glm::vec4& back) {
    return {assets.MakeSprite(name, nullptr).image, std::move(label), back};
}

// The key slots with `keys` of them filled, on the HUD's dark plate.
Image KeyRow(const engine::AssetRegistry& assets, int keys) {
    const Image empty = assets.MakeSprite("hud-key-slot", nullptr).image;
    const Image full = assets.MakeSprite("hud-key-gold", nullptr).image;
    // Three slots of 96 with gaps of 12 make 312 pixels; the step of 108 below is one slot plus
    // one gap, so the last slot spans 216 to 312.
    Image row(3 * 96 + 2 * 12, 96);
    for (int i = 0; i < 3; ++i) {
        Paste(row, i < keys ? full : empty, i * 108, 0, 96, glm::vec4(1.0f));
    }
    return row;
}

// One cell per model, each drawn as the level camera sees it and labelled with its name.
std::vector<Cell> Models(const engine::AssetRegistry& assets,
                         const std::vector<std::string>& names) {
    std::vector<Cell> cells;
    for (const std::string& name : names) {
        // Drawn at 256, larger than the 192 the sheets show, and scaled down by Sheet.
        cells.push_back(
            {art::ModelPreview::Draw(assets.Mesh(name), 256), name, palette::model::kGrass});
    }
    return cells;
}

bool Write(const std::filesystem::path& file, const Image& image) {
    // Four bytes a pixel with no padding between rows, hence the stride of width * 4. stb returns
    // 0 on failure, which becomes false.
    return stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                          image.width * 4) != 0;
}

}  // namespace

// Exits with 2 for a wrong command line, 1 when the font or a sheet fails, and 0 once every sheet
// is written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: ruva_art_sheets DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    engine::AssetRegistry assets;
    // Must come before the first Named, KeyRow or Models call, which all take their pictures and
    // meshes from this registry.
    art::Artwork::AddTo(assets);
    engine::Font font;
    // Every sheet has labels, so a missing font ends the run before any file is written.
    if (!font.Load(engine::Font::DefaultPath())) {
        std::fputs("ruva_art_sheets: no font\n", stderr);
        return 1;
    }
    const glm::vec4 row = palette::ui::kRow;
    const glm::vec4 plaque = palette::ui::kPlaque;

    std::vector<Cell> items;
    // The same index picks the picture and its title, so kItemTitles has to stay in item order.
    for (int i = 0; i < art::ItemPicture::kCount; ++i) {
        items.push_back(Named(assets, "item:" + std::to_string(i), kItemTitles[i], row));
    }
    items.push_back({art::ItemPicture::Generic(), "(no picture)", row});

    std::vector<Cell> faces{Named(assets, "portrait:rich", "Rich", row),
                            Named(assets, "portrait:jack", "Jack", row),
                            Named(assets, "portrait:none", "nobody", row)};
    // 18 faces here, with the 3 above and the 3 friends below, make 24: four full rows of six.
    for (int i = 2; i <= 19; ++i) {
        faces.push_back(
            Named(assets, "portrait:perc" + std::to_string(i), "perc" + std::to_string(i), row));
    }
    for (int i = 1; i <= 3; ++i) {
        faces.push_back(Named(assets, "portrait:friend" + std::to_string(i),
                              "friend" + std::to_string(i), row));
    }

    std::vector<Cell> hud;
    // These four cells fill the first row of the four-column HUD sheet; the eight below take two
    // more.
    for (int keys = 0; keys <= 3; ++keys) {
        hud.push_back({KeyRow(assets, keys), std::to_string(keys) + " keys", plaque});
    }
    hud.push_back(Named(assets, "hud-controls", "control type", palette::kAmber));
    hud.push_back(Named(assets, "hud-pause", "pause", palette::kOrange));
    hud.push_back(Named(assets, "hud-inventory", "inventory", palette::kAmber));
    hud.push_back(Named(assets, "hud-quest-book", "quest log", palette::kAmber));
    hud.push_back(Named(assets, "hud-hero-change", "hero change", palette::kGreen));
    hud.push_back(Named(assets, "hud-coin", "money", plaque));
    hud.push_back(Named(assets, "hud-clock", "time", plaque));
    hud.push_back(Named(assets, "ui-close", "close", palette::kRed));

    Image bubble = assets.MakeSprite("ui:bubble", nullptr).image;
    // A copy gives the right size, and a separate target is needed: flipping in place would
    // overwrite the left half before it was read for the right.
    Image mirrored = bubble;
    for (int y = 0; y < bubble.height; ++y) {
        for (int x = 0; x < bubble.width; ++x) {
            std::copy_n(bubble.At(bubble.width - 1 - x, y), 4, mirrored.At(x, y));
        }
    }
    const std::vector<Cell> bubbles{{bubble, "speaker on the left", palette::kSkyBlue},
                                    {mirrored, "speaker on the right", palette::kSkyBlue}};

    std::vector<std::string> street = art::StreetProps::Names();
    for (const std::string& animal : art::AnimalModels::Names()) {
        street.push_back(animal);
    }

    // After the first failure `ok` stops the later sheets from being drawn or written; those
    // already written stay in the folder.
    bool ok = Write(dir / "items.png", Sheet(items, 6, 128, font));
    ok = ok &&
         Write(dir / "places.png", Sheet(Models(assets, art::PlaceModels::Names()), 6, 192, font));
    ok = ok && Write(dir / "houses.png",
                     Sheet(Models(assets, art::HouseModels::Variants()), 6, 192, font));
    ok = ok && Write(dir / "street.png", Sheet(Models(assets, street), 5, 192, font));
    ok = ok && Write(dir / "faces.png", Sheet(faces, 6, 128, font));
    ok = ok && Write(dir / "hud.png", Sheet(hud, 4, 160, font));
    ok = ok && Write(dir / "bubbles.png", Sheet(bubbles, 2, 192, font));
    if (!ok) {
        std::fputs("ruva_art_sheets: could not write the sheets\n", stderr);
        return 1;
    }
    return 0;
}
