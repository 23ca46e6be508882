#pragma once
// Safe reading of pens and brushes from document streams. Qt's own readers
// reserve memory for as many dash-pattern and gradient entries as the stream
// claims, so a damaged count would ask for gigabytes. These look ahead first
// and read only when every count fits in the bytes that remain (and the
// brush is not a texture, which no record holds); otherwise nothing is read
// and the stream is marked corrupt or past its end. Streams that are not of
// the document version, or whose device cannot seek, are read directly.
#include <QDataStream>

class QBrush;
class QPen;

// Ok when a QPen (or QBrush) can be read safely at the present position.
QDataStream::Status penLookAhead(QDataStream &in);
QDataStream::Status brushLookAhead(QDataStream &in);

// Read the value when the look-ahead allows it; false (value unchanged,
// stream status set) otherwise.
bool readCheckedPen(QDataStream &in, QPen &pen);
bool readCheckedBrush(QDataStream &in, QBrush &brush);
