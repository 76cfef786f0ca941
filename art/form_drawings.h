#pragma once

#include <QPixmap>
#include <QSize>

// The fixed pictures of the forms, drawn by the program itself.
namespace korvent::art {

// The program's title over a composite slab on the KORVENT sheet (first splash).
QPixmap splashPicture(QSize size);

// A composite slab specimen on two supports under two line loads (laboratory tests).
QPixmap slabTestPicture(QSize size);

// The cross-section of the sheet: ribs 60 mm deep at a pitch of 202 mm, with its dimensions.
QPixmap deckProfilePicture(QSize size);

// The m-k diagram of the shear-bond tests: shear against sheet area over shear span.
QPixmap mkDiagramPicture(QSize size);

// A composite slab section: concrete cast on the sheet, with its mesh.
QPixmap compositeSlabPicture(QSize size);

// A continuous slab under the uniform imposed load Q (the load tables).
QPixmap uniformLoadPicture(QSize size);

// A band of the sheet's profile repeated across the width, on the forms' background.
QPixmap deckBandPicture(QSize size, const QColor& background);

// The frame window's ground: blue, with the program's name over the sheet's profile in a paler
// blue in its lower middle, the mark the same size whatever the ground's.
QPixmap frameBackgroundPicture(QSize size);

} // namespace korvent::art
