/*
 * Defines the shared address list, its in-use count and the picture path.
 */
#include "address/AddressRecord.h"

QVector<AddressRecord> Addresses;
qint16 AddressCount = 0;
QString PicturePath;
