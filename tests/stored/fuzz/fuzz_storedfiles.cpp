// libFuzzer target for the readers of the program's stored files: any
// bytes go through the text codec, the list file reader and the address
// file reader. Crashes, hangs and out-of-bounds accesses show through the
// sanitizers; besides:
// - what the codec reads, it writes back so that it reads the same text;
// - bytes it reads as Windows-1252 are written back byte for byte;
// - a list read and written reads back the same cells;
// - an address book read and written reads back the same entries.
#include "address/AddressFile.h"
#include "core/GridFile.h"
#include "core/GridModel.h"
#include "platform/TextFile.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1024 * 1024)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    using platform::TextCodec::decode;
    using platform::TextCodec::encode;

    bool mixed = false;
    const QString text = decode(input, &mixed);
    check(decode(encode(text)) == text, "the codec's writing does not read back");
    if (!mixed && !input.startsWith("\xEF\xBB\xBF") && !input.startsWith("\xFF\xFE") && !input.startsWith("\xFE\xFF")
        && text == platform::TextCodec::fromCp1252(input))
        check(encode(text) == input, "Windows-1252 is not written back byte for byte");

    GridModel grid;
    GridFile::decode(input, &grid);
    GridModel back;
    check(GridFile::decode(GridFile::encode(grid), &back) == GridFile::Ok, "a written list does not read whole");
    check(back.rows() == grid.rows() && back.cols() == grid.cols(), "a written list changes its size");
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c) {
            // A lone CR in a cell stays; CR LF becomes one break, as the writer stores it.
            QString cell = grid.text(r, c);
            cell.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            check(back.text(r, c) == cell, "a written list changes a cell");
        }

    const AddressFile::ReadResult book = AddressFile::parse(input);
    const AddressFile::ReadResult again = AddressFile::parse(AddressFile::format(book.entries, int(book.entries.size())));
    check(again.status == AddressFile::Status::Ok, "a written address book does not read whole");
    check(again.entries.size() == book.entries.size(), "a written address book changes its entries");
    for (int i = 0; i < book.entries.size(); ++i)
        for (int k = 0; k < AddressRecord::FieldCount; ++k) {
            QString field = AddressFile::cleanField(book.entries.at(i)[k]);
            field.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            check(again.entries.at(i)[k] == field, "a written address book changes a field");
        }
    return 0;
}
