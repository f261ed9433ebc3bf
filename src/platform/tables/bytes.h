#pragma once

#include <QByteArrayView>
#include <QtEndian>

// Whole numbers at fixed places of binary files. The caller makes sure that the place exists.

namespace orvela {

template <class T>
T littleEndianAt(QByteArrayView bytes, qsizetype position)
{
    return qFromLittleEndian<T>(bytes.sliced(position, sizeof(T)).data());
}

template <class T>
T bigEndianAt(QByteArrayView bytes, qsizetype position)
{
    return qFromBigEndian<T>(bytes.sliced(position, sizeof(T)).data());
}

template <class T>
void putLittleEndian(char* place, qint64 number)
{
    qToLittleEndian(static_cast<T>(number), place);
}

template <class T>
void putBigEndian(char* place, qint64 number)
{
    qToBigEndian(static_cast<T>(number), place);
}

} // namespace orvela
