/*
 * Lists the draw window's controls as data: each row gives a name, a kind, the container's name
 * and a rectangle, then a text, a screen-reader name and a font size where they are needed.
 * DrawWindowCommands finds its buttons, boxes, lists and data control by these same names. They
 * are plain strings that the compiler does not compare, so a name changed here must be changed
 * there too.
 */
#include "windows/drawwindowtable.h"

#include "windows/datacontrol.h"
#include "windows/drawgrid.h"

// The captions of the controls are the window's own in every language; the names a screen
// reader gives them are translated.
QList<ControlRow> DrawWindowTable::rows(Messages &messages)
{
    using Kind = ControlRow::Kind;
    // Data1 is the one row of Kind::Own and brings this function along to make its widget. The
    // function holds messages by reference and travels in the returned list, so messages must
    // still exist whenever it is called.
    const auto dataControl = [&messages](QWidget *container) {
        return new DataControl(messages, container);
    };
    // Each rectangle counts from its container's corner, so moving a frame takes its contents
    // along. For example, cmdDelete_all at (360, 240) lies in Frame2 at (120, 5520), in Frame4 at
    // (120, 1440), in Frame5 at (120, 120): added up, 720 across and 7320 down. The values after
    // the rectangle go by position, so the Data1 row writes out 0 and false to reach the place of
    // its maker function.
    return {
        {"Frame5", Kind::Frame, nullptr, QRect(120, 120, 13695, 7815)},

        {"Frame6", Kind::GroupBox, "Frame5", QRect(120, 120, 5175, 1335),
         QStringLiteral("Preview")},
        {"txtKoloVnos", Kind::NumberBox, "Frame6", QRect(240, 360, 495, 375), QStringLiteral("1"),
         tr("Preview round")},
        {"lblInfo(0)", Kind::InfoLabel, "Frame6", QRect(840, 360, 615, 375),
         QStringLiteral("round :")},
        {"txtSystemVnos", Kind::NumberBox, "Frame6", QRect(3600, 360, 495, 375),
         QStringLiteral("4"), tr("Preview system")},
        {"lblInfo(1)", Kind::InfoLabel, "Frame6", QRect(4200, 360, 735, 375),
         QStringLiteral("system :")},
        {"Command1", Kind::Button, "Frame6", QRect(1800, 600, 1455, 375),
         QStringLiteral("show all"), tr("Show all stored rows")},
        {"cmdKoloVnosMinus", Kind::Button, "Frame6", QRect(240, 840, 495, 375), QStringLiteral("-"),
         tr("Previous round"), 12},
        {"cmdKoloVnosPlus", Kind::Button, "Frame6", QRect(840, 840, 495, 375), QStringLiteral("+"),
         tr("Next round"), 12},
        {"cmdSystemVnosMinus", Kind::Button, "Frame6", QRect(3600, 840, 495, 375),
         QStringLiteral("-"), tr("Previous system"), 12},
        {"cmdSystemVnosPlus", Kind::Button, "Frame6", QRect(4320, 840, 495, 375),
         QStringLiteral("+"), tr("Next system"), 12},

        {"Frame3", Kind::GroupBox, "Frame5", QRect(5400, 120, 8175, 825),
         QStringLiteral("Create and save")},
        {"txtBrisiSystem", Kind::NumberBox, "Frame3", QRect(240, 360, 615, 375),
         QStringLiteral("4"), tr("System number"), 9.75, true},
        {"cmdMinus2", Kind::Button, "Frame3", QRect(1080, 360, 495, 375), QStringLiteral("-"),
         tr("System number down by two"), 12},
        {"cmdPlus2", Kind::Button, "Frame3", QRect(1680, 360, 495, 375), QStringLiteral("+"),
         tr("System number up by two"), 12},
        {"cmdKreirajSystem", Kind::Button, "Frame3", QRect(2280, 360, 2655, 375),
         QStringLiteral("Make and save to database"), QStringLiteral("Make and save to database")},
        {"cmdSnimiTekst", Kind::Button, "Frame3", QRect(6600, 360, 1335, 375),
         QStringLiteral("Save text"), QStringLiteral("Save text")},

        {"ListKombinacije", Kind::RoundList, "Frame5", QRect(5400, 1080, 8115, 6105), QString(),
         tr("Rounds of the current schedule")},

        {"Frame4", Kind::Frame, "Frame5", QRect(120, 1440, 5175, 6375)},
        // The record bar under the grid takes no keyboard focus: Tab goes from the grid to
        // "Delete All".
        {"Data1", Kind::Own, "Frame4", QRect(120, 5160, 4935, 375), QString(),
         tr("Stored rows navigation"), 0, false, dataControl},
        {"DBGrid1", Kind::Grid, "Frame4", QRect(120, 240, 4935, 4815), QString(), tr("Stored rows"),
         DrawGrid::cellPoints},
        {"Frame2", Kind::Frame, "Frame4", QRect(120, 5520, 4935, 735)},
        {"cmdDelete_all", Kind::Button, "Frame2", QRect(360, 240, 1335, 375),
         QStringLiteral("Delete All"), tr("Delete all stored systems")},
        {"cmdIzbrisiSystem", Kind::Button, "Frame2", QRect(2880, 240, 1215, 375),
         QStringLiteral("Delete"), tr("Delete the system")},

        {"cmdIzhod", Kind::Button, "Frame5", QRect(11640, 7320, 1215, 375), QStringLiteral("Exit"),
         tr("Exit the program")},
    };
}
