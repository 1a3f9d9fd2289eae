#pragma once
#include <QColor>
#include <QtGlobal>

// Colours as the designs store them: 0x00BBGGRR for a plain colour, or the
// high bit set and a system colour's index in the low byte. System colours
// resolve through one fixed table so that a button looks the same on every
// desktop theme and in the tests.
namespace OleColor {

constexpr quint32 rgb(int r, int g, int b)
{
    return quint32(r & 255) | (quint32(g & 255) << 8) | (quint32(b & 255) << 16);
}

constexpr quint32 SystemFlag = 0x80000000u;
constexpr quint32 ButtonFace = 0x8000000Fu;
constexpr quint32 ButtonShadow = 0x80000010u;
constexpr quint32 GrayText = 0x80000011u;
constexpr quint32 ButtonText = 0x80000012u;
constexpr quint32 Highlight3D = 0x80000014u;
constexpr quint32 DarkShadow3D = 0x80000015u;
constexpr quint32 Light3D = 0x80000016u;
constexpr quint32 InfoText = 0x80000017u;
constexpr quint32 InfoBackground = 0x80000018u;

// The value as 0x00BBGGRR. A system reference outside the table, or any
// other value with bits above the low 24 set, fails: *ok false and black.
quint32 translate(quint32 value, bool *ok = nullptr);
QColor toQColor(quint32 value);
quint32 fromQColor(const QColor &c);

inline int red(quint32 rgbValue) { return int(rgbValue & 255); }
inline int green(quint32 rgbValue) { return int((rgbValue >> 8) & 255); }
inline int blue(quint32 rgbValue) { return int((rgbValue >> 16) & 255); }

} // namespace OleColor
