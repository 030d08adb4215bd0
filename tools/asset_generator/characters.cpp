/*
 * Turns figures written as rows of letters into small outlined cells of pixel art, laid side by
 * side in a strip or returned one at a time. A palette function looks up the colour of each
 * letter, so a drawing and its colours can change separately. The boy is stacked from head, body
 * and leg pieces with Join, while each view of the girl is one whole table. PaintFigure then
 * checks, places, mirrors and outlines the grid and pastes the cell into the sheet. The tables are
 * filled at program start, so no other file's static initialiser may call these functions.
 */
#include "tools/asset_generator/characters.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/cell_strips.h"

namespace {

// Every figure is drawn facing right (or the player) in a 14-column grid and then
// given a one-pixel outline; left-facing cells are mirror images.
constexpr int kGridWidth = 14;
constexpr int kCellSize = kWalkerCellSize;
// Leaves equal margins in a 32-pixel cell, since 9 + 14 + 9 = 32. A mirrored figure therefore
// covers the same columns, 9 to 22, and does not jump sideways when it turns.
constexpr int kGridLeft = 9;

using Rows = std::vector<const char*>;

const Color kOutline = Rgb(24, 20, 36);

// A letter without a case, the dot among them, gets alpha 0 and is skipped by PaintFigure. A
// mistyped letter inside a figure gives no error: it becomes a gap that the outline step then
// fills with the dark colour.
Color BoyColor(char key) {
    switch (key) {
        case 'h':
            return Rgb(44, 36, 48);
        case 'H':
            return Rgb(82, 70, 90);
        case 's':
            return Rgb(246, 206, 176);
        case 'S':
            return Rgb(214, 166, 140);
        case 'e':
            return Rgb(30, 26, 46);
        case 'j':
            return Rgb(58, 100, 184);
        case 'J':
            return Rgb(100, 146, 226);
        case 'd':
            return Rgb(38, 66, 130);
        case 'w':
            return Rgb(236, 236, 240);
        case 'p':
            return Rgb(66, 64, 86);
        case 'P':
            return Rgb(44, 42, 60);
        case 'b':
            return Rgb(40, 30, 34);
        default:
            return {0, 0, 0, 0};
    }
}

// Only letters that differ from the boy's are listed; s, S and e fall through to BoyColor. Letters
// known to both, such as h and w, take her colour because her cases are tried first.
Color GirlColor(char key) {
    switch (key) {
        case 'h':
            return Rgb(128, 72, 46);
        case 'H':
            return Rgb(178, 114, 72);
        case 'r':
            return Rgb(236, 96, 130);
        case 'f':
            return Rgb(240, 232, 248);
        case 'F':
            return Rgb(196, 182, 224);
        case 'w':
            return Rgb(180, 206, 250);
        case 'b':
            return Rgb(156, 70, 88);
        default:
            return BoyColor(key);
    }
}

// Stacks the pieces from top to bottom in the order given, copying only pointers to string
// literals. Pieces that replace each other need equal heights: 10 rows of head, 7 of body and 6 of
// legs give 23 every time, which keeps the head level from cell to cell.
Rows Join(std::initializer_list<Rows> parts) {
    Rows all;
    for (const Rows& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The boy, side view, facing right.
const Rows kBoyHeadSide = {
    "....hhhhh.....", "...hhhhhhhh...", "..hhhHHhhhhh..", "..hhhhhhhhhhh.", "..hhhhhhhhssh.",
    "..hhhhhhssss..", "..hhhhhsssess.", "...hhhhssssss.", "...hhhSsssss..", ".....SSSS.....",
};
// The three arm pieces differ in where the hand, s, ends up: column 10 here, ahead of the body,
// column 7 hanging down and column 3 swung back.
const Rows kBoyArmForward = {
    ".....jwwj.....", "....jjjjjj....", "....jjjjdj....", "....jjjjjdd...",
    "....jjjjjjs...", "....jjjjjj....", "....dddddd....",
};
const Rows kBoyArmDown = {
    ".....jwwj.....", "....jjjjjj....", "....jjjdjj....", "....jjjdjj....",
    "....jjjdjj....", "....jjjsjj....", "....dddddd....",
};
const Rows kBoyArmBack = {
    ".....jwwj.....", "....jjjjjj....", "....jdjjjj....", "...ddjjjjj....",
    "...sjjjjjj....", "....jjjjjj....", "....dddddd....",
};
// The near leg is the lighter p and the far leg the darker P. This piece and kBoyLegsNearBack have
// the same shape, so only the swapped shades tell the two steps apart.
const Rows kBoyLegsNearForward = {
    "....pppppp....", "....PPpppp....", "...PP...pp....",
    "...PP....pp...", "..PP.....pp...", ".bbb......bbb.",
};
const Rows kBoyLegsPassing = {
    "....pppppp....", ".....pppp.....", ".....Pppp.....",
    ".....Pppp.....", ".....PPpp.....", ".....bbbbb....",
};
const Rows kBoyLegsNearBack = {
    "....pppppp....", "....ppPPPP....", "...pp...PP....",
    "...pp....PP...", "..pp.....PP...", ".bbb......bbb.",
};

// The boy facing the player, and from behind.
const Rows kBoyHeadFront = {
    "....hhhhhh....", "...hhhhhhhh...", "..hhhHHhhhhh..", "..hhhhhhhhhh..", "..hhhshhshhh..",
    "..hssssssssh..", "..hsessssesh..", "...ssssssss...", "...SssssssS...", ".....SSSS.....",
};
const Rows kBoyHeadBack = {
    "....hhhhhh....", "...hhhhhhhh...", "..hhhHHhhhhh..", "..hhhhhhhhhh..", "..hhhhhhhhhh..",
    "..hhhhhhhhhh..", "..shhhhhhhhs..", "...hhhhhhhh...", "....hhhhhh....", ".....SSSS.....",
};
const Rows kBoyBodyFront = {
    "....jjwwjj....", "...jjjwwjjj...", "..jjjjwwjjjj..", "..jJjjwwjjdj..",
    "..jJjjjjjjdj..", "..sjjjjjjjjs..", "...dddddddd...",
};
const Rows kBoyBodyBack = {
    "....jjjjjj....", "...jjjjjjjj...", "..jjjjjjjjjj..", "..jJjjjjjjdj..",
    "..jJjjjjjjdj..", "..sjjjjjjjjs..", "...dddddddd...",
};
const Rows kBoyLegsStanding = {
    "....pppppp....", "....pp..pp....", "....pp..pp....",
    "....pp..pp....", "....pp..pp....", "...bbb..bbb...",
};

// The girl: longer hair with a ribbon, a light dress.
const Rows kGirlWalking = {
    "....hhhhh.....", "...hhhhhhhh...", "..hhhHHhhhhh..", ".rhhhhhhhhhhh.", ".rrhhhhhhhssh.",
    "..hhhhhhssss..", "..hhhhhsssess.", "..hhhhhssssss.", "..hhhhhSssss..", "..hhhhhSS.....",
    "..hhhhffwf....", "..hhhfffff....", "...hhfffffs...", "...hffffff....", "....ffffff....",
    "...fffffffF...", "..FffffffffF..", "..FFFFFFFFFF..", "....ss...ss...", "...ss.....ss..",
    "..bbb.....bbb.",
};
// All three tables of the girl have 21 rows, two fewer than the boy, so she is two pixels shorter
// while her feet rest on the same line.
const Rows kGirlFront = {
    "....hhhhhh....", "...hhhhhhhhr..", "..hhhHHhhhhrr.", "..hhhhhhhhhh..", "..hhshhhhshh..",
    "..hssssssssh..", "..hsessssesh..", "..hssssssssh..", "..hhSssssShh..", "..hhhSSSShhh..",
    "..hhffwwffhh..", "..hhffffffhh..", "..hfffffffFh..", "...fffffffF...", "..sffffffffs..",
    ".fffffffffffF.", ".FffffffffffF.", ".FFFFFFFFFFFF.", "....ss..ss....", "....ss..ss....",
    "...bbb..bbb...",
};
const Rows kGirlBack = {
    "....hhhhhh....", "..rhhhhhhhh...", "..rrhHHhhhhh..", "..hhhhhhhhhh..", "..hhhhhhhhhh..",
    "..hhhhhhhhhh..", "..hhhhhhhhhh..", "..hhhhhhhhhh..", "..hhhhhhhhhh..", "..hhhhhhhhhh..",
    "..hhhhhhhhhh..", "..hhhhhhhhhh..", "..fhhhhhhhhf..", "...fhhhhhhf...", "..sffhhhhffs..",
    ".fffffffffffF.", ".FffffffffffF.", ".FFFFFFFFFFFF.", "....ss..ss....", "....ss..ss....",
    "...bbb..bbb...",
};

// Paints the grid into a cell so that its outline's lowest row is the cell's last row.
void PaintFigure(Canvas& sheet, int cellIndex, const Rows& rows, Color (*palette)(char),
                 bool mirrored) {
    // One row is kept free below the feet. The boy's 23 rows start at 32 - 1 - 23 = 8 and end at
    // 30, with the outline on 31. A figure can have at most 30 rows if the outline is to fit above
    // it as well.
    int top = kCellSize - 1 - static_cast<int>(rows.size());
    Canvas cell(kCellSize, kCellSize);
    for (size_t row = 0; row < rows.size(); ++row) {
        // A wrong width is a mistake in a table, such as a missing comma that joins two rows into
        // one of 28 characters. Stopping here also keeps the column loop from reading past the end
        // of a short row.
        if (std::strlen(rows[row]) != kGridWidth) {
            std::fprintf(stderr, "figure row %zu is not %d wide: %s\n", row, kGridWidth, rows[row]);
            std::abort();
        }
        for (int column = 0; column < kGridWidth; ++column) {
            // Column 0 lands on x 9 normally and on 31 - 9 = 22 when mirrored.
            int x = mirrored ? kCellSize - 1 - (kGridLeft + column) : kGridLeft + column;
            Color color = palette(rows[row][column]);
            if (color.a > 0) {
                cell.At(x, top + static_cast<int>(row)) = color;
            }
        }
    }
    // The outline is decided from the untouched cell and written to a copy. Done in place, each
    // new outline pixel would count as part of the figure and the dark colour would run on to the
    // right and downwards.
    Canvas outlined = cell;
    for (int y = 0; y < kCellSize; ++y) {
        for (int x = 0; x < kCellSize; ++x) {
            if (cell.At(x, y).a > 0) {
                continue;
            }
            // Only the four direct neighbours count, so a pixel that meets the figure just
            // diagonally stays clear and the outline stays thin.
            bool touches = (x > 0 && cell.At(x - 1, y).a > 0) ||
                           (x < kCellSize - 1 && cell.At(x + 1, y).a > 0) ||
                           (y > 0 && cell.At(x, y - 1).a > 0) ||
                           (y < kCellSize - 1 && cell.At(x, y + 1).a > 0);
            if (touches) {
                outlined.At(x, y) = kOutline;
            }
        }
    }
    sheet.Paste(outlined, cellIndex * kCellSize, 0);
}

Canvas SingleCell(const Rows& rows, Color (*palette)(char)) {
    Canvas cell(kCellSize, kCellSize);
    PaintFigure(cell, 0, rows, palette, false);
    return cell;
}

}  // namespace

Canvas BoySheet(Facing facing) {
    bool mirrored = facing == Facing::kLeft;
    Canvas sheet(kCellSize * kBoyCellCount, kCellSize);
    // Arms swing against the legs: the near arm goes back while the near leg goes forward.
    PaintFigure(sheet, 0, Join({kBoyHeadSide, kBoyArmBack, kBoyLegsNearForward}), BoyColor,
                mirrored);
    PaintFigure(sheet, 1, Join({kBoyHeadSide, kBoyArmDown, kBoyLegsPassing}), BoyColor, mirrored);
    PaintFigure(sheet, 2, Join({kBoyHeadSide, kBoyArmForward, kBoyLegsNearBack}), BoyColor,
                mirrored);
    // Both sheets are drawn over each other while he stands, so this cell is the same in both.
    PaintFigure(sheet, 3, Join({kBoyHeadFront, kBoyBodyFront, kBoyLegsStanding}), BoyColor, false);
    return sheet;
}

Canvas GirlSheet(Facing facing) {
    Canvas sheet(kCellSize * kGirlCellCount, kCellSize);
    // Only the walking cell follows the facing; cell 1 is the same in both sheets.
    PaintFigure(sheet, 0, kGirlWalking, GirlColor, facing == Facing::kLeft);
    PaintFigure(sheet, 1, kGirlFront, GirlColor, false);
    return sheet;
}

Canvas BoyFromBehind() {
    return SingleCell(Join({kBoyHeadBack, kBoyBodyBack, kBoyLegsStanding}), BoyColor);
}

Canvas GirlFromBehind() {
    return SingleCell(kGirlBack, GirlColor);
}

// Uses the same pieces as cell 3 of BoySheet, so a change to his standing pose has to be made in
// both places.
Canvas BoyStanding() {
    return SingleCell(Join({kBoyHeadFront, kBoyBodyFront, kBoyLegsStanding}), BoyColor);
}

Canvas GirlStanding() {
    return SingleCell(kGirlFront, GirlColor);
}
