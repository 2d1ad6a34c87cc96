/*
 * Finds the PageStructure side of a paint device, null when it has none, which PagePart accepts.
 */
#include "print/pagepart.h"

#include <QPaintDevice>

PageStructure *PagePart::of(QPaintDevice &device)
{
    return dynamic_cast<PageStructure *>(&device);
}
