#pragma once

class DerivedLineList;

// What a pairing run needs of the draw window, which the pairing window cannot see itself.
class DrawWindowAccess
{
public:
    virtual ~DrawWindowAccess() = default;

    // The draw window's combinations list. The first access creates the window and has
    // it loaded before it returns.
    virtual DerivedLineList &combinations() = 0;

    // Shows the draw window, modeless.
    virtual void showDrawWindow() = 0;
};
