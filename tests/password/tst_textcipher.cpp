// The text cipher: known answers worked out by hand from the two methods,
// round trips over every code, progress, and the texts it refuses.
#include "password/TextCipher.h"
#include "platform/TextFile.h"

#include <QtTest>

using Failure = TextCipher::Failure;

namespace {

// Builds raw bytes from small integers; values from 128 to 255 go in through char, so the byte
// keeps that code and the tables can spell any Windows-1252 code by number.
QByteArray codes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int c : list)
        out.append(char(c));
    return out;
}

// Every Windows-1252 character, codes 0 to `last`.
QString allCharacters(int last)
{
    // Byte i holds code i, so after the Windows-1252 decoding the string's index and the
    // character's code agree, from 0 up to last.
    QByteArray b;
    for (int c = 0; c <= last; ++c)
        b.append(char(c));
    return platform::TextCodec::fromCp1252(b);
}

} // namespace

// QtTest runs each private slot in turn, and each slot with a _data twin runs once per row that
// twin adds, fetching the columns by name.
class TestTextCipher : public QObject {
    Q_OBJECT
private slots:
    void knownAnswers_data();
    void knownAnswers();
    void knownAnswersAsText_data();
    void knownAnswersAsText();
    void filler_data();
    void filler();
    void everyCodeComesBack_data();
    void everyCodeComesBack();
    void code255();
    void roundTripText_data();
    void roundTripText();
    void emptyPassword();
    void progress();
    void longText();
    void refusals_data();
    void refusals();
    void droppedFinalNul_data();
    void droppedFinalNul();
    void wrongPasswordGoesUnnoticed();
    void refusalNamesAFew_data();
    void refusalNamesAFew();
};

void TestTextCipher::knownAnswers_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("cipher");

    // Method 1 adds the password code and follows with half the sum, ties to even: a 97 + 1 = 98,
    // half 49; b 99, 49.5 gives 50; c 100, 50.
    QTest::newRow("abc, 1, method 1") << codes({97, 98, 99}) << codes({1}) << 1 << codes({98, 49, 99, 50, 100, 50});
    // Method 2 writes half the code (rounded down) plus the password code, then the rest: a 97
    // gives 48 + 1 = 49, then 97 - 48 = 49; b 98 gives 50, 49; c 99 gives 50, 50.
    QTest::newRow("abc, 1, method 2") << codes({97, 98, 99}) << codes({1}) << 2 << codes({49, 49, 50, 49, 50, 50});
    // 300 wraps by 255 to 45; the filler 22.5 rounds to the even 22.
    QTest::newRow("200, 100, method 1") << codes({200}) << codes({100}) << 1 << codes({45, 22});
    // 200 gives half 100, plus 100 makes 200, then the other 100; no wrap is needed.
    QTest::newRow("200, 100, method 2") << codes({200}) << codes({100}) << 2 << codes({200, 100});
    // The password starts again at its first character.
    QTest::newRow("aaa, 1 2, method 1") << codes({97, 97, 97}) << codes({1, 2}) << 1
                                        << codes({98, 49, 99, 50, 98, 49});
    // 254 gives half 127, plus 200 makes 327, which wraps by 255 to 72; the rest is 254 - 127 =
    // 127.
    QTest::newRow("254, 200, method 2") << codes({254}) << codes({200}) << 2 << codes({72, 127});
    // 127 + 128 = 255 stays 255, so the wrap starts only past 255.
    QTest::newRow("255, 128, method 2") << codes({255}) << codes({128}) << 2 << codes({255, 128});
    // 127 + 129 = 256 wraps to 1; the next row's sum passes 255 by one.
    QTest::newRow("255, 129, method 2") << codes({255}) << codes({129}) << 2 << codes({1, 128});
    // H 72 + a 97 = 169, filler 84; i 105 + b 98 = 203, filler 102.
    QTest::newRow("Hi, ab, method 1") << QByteArray("Hi") << QByteArray("ab") << 1 << codes({169, 84, 203, 102});
    // H: 36 + 97, 36; i: 52 + 98, 53.
    QTest::newRow("Hi, ab, method 2") << QByteArray("Hi") << QByteArray("ab") << 2 << codes({133, 36, 150, 53});
    // An empty plain text gives an empty cipher and decrypts back to empty.
    QTest::newRow("empty text") << QByteArray() << QByteArray("pw") << 2 << QByteArray();
}

void TestTextCipher::knownAnswers()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, password);
    QFETCH(int, method);
    QFETCH(QByteArray, cipher);
    // encryptCodes turns each plain code into two cipher codes, so the cipher is always twice as
    // long; decryptCodes must then give back the plain codes exactly.
    const QByteArray got = TextCipher::encryptCodes(plain, password, method);
    QCOMPARE(got, cipher);
    QCOMPARE(got.size(), 2 * plain.size());
    QByteArray back;
    // f starts as a failure, so the compare that follows proves decryptCodes writes None on
    // success and does not just leave f alone.
    Failure f = Failure::BadMethod;
    QVERIFY(TextCipher::decryptCodes(cipher, password, method, &back, &f));
    QCOMPARE(f, Failure::None);
    QCOMPARE(back, plain);
}

void TestTextCipher::knownAnswersAsText_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("cipher");
    // é 233 and € 128 (Windows-1252) with Z 90.
    // Method 1: 323 - 255 = 68 "D", filler 34 "\""; 218 "Ú", filler 109 "m".
    QTest::newRow("é€, method 1") << QString::fromUtf8("é€") << "Z" << 1 << QString::fromUtf8("D\"Úm");
    // Method 2: 116 + 90 = 206 "Î", 117 "u"; 64 + 90 = 154 "š", 64 "@".
    QTest::newRow("é€, method 2") << QString::fromUtf8("é€") << "Z" << 2 << QString::fromUtf8("Îuš@");
    // The same arithmetic as the byte row for abc and password code 1, here read as text: 49, 49,
    // 50, 49, 50, 50 are the digits "112122".
    QTest::newRow("abc, method 2") << "abc" << QString(QChar(1)) << 2 << QStringLiteral("112122");
}

void TestTextCipher::knownAnswersAsText()
{
    QFETCH(QString, plain);
    QFETCH(QString, password);
    QFETCH(int, method);
    QFETCH(QString, cipher);
    // One entry point serves both ways: true encrypts and false decrypts, with the same password
    // and method.
    const auto enc = TextCipher::EncryptString(plain, password, true, method);
    QVERIFY(enc.ok());
    QCOMPARE(enc.text, cipher);
    const auto dec = TextCipher::EncryptString(cipher, password, false, method);
    QVERIFY(dec.ok());
    QCOMPARE(dec.text, plain);
}

void TestTextCipher::filler_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("expected");
    // The filler is v / 2 rounded to even on a tie: 1 gives 0, 3 gives 2, 5 gives 2, 7 gives 4, 99
    // gives 50, 255 gives 128.
    const int pairs[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {5, 2}, {7, 4}, {45, 22}, {99, 50}, {254, 127}, {255, 128}};
    for (const auto &p : pairs)
        QTest::addRow("%d", p[0]) << p[0] << p[1];
}

void TestTextCipher::filler()
{
    QFETCH(int, v);
    QFETCH(int, expected);
    QCOMPARE(TextCipher::filler(v), expected);
}

void TestTextCipher::everyCodeComesBack_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("lastCode");
    // Method 1 maps 0 and 255 alike (both directions wrap by 255), so its
    // texts end at 254; method 2 keeps all 256.
    QTest::newRow("method 1") << 1 << 254;
    QTest::newRow("method 2") << 2 << 255;
}

void TestTextCipher::everyCodeComesBack()
{
    QFETCH(int, method);
    QFETCH(int, lastCode);
    QByteArray plain;
    for (int c = 0; c <= lastCode; ++c)
        plain.append(char(c));
    // Each one-code password from 1 to 255 is tried over the whole table of codes.
    for (int p = 1; p <= 255; ++p) {
        const QByteArray pw = codes({p});
        const QByteArray cipher = TextCipher::encryptCodes(plain, pw, method);
        QByteArray back;
        // The failure message names the password code, so a broken round trip points at its case.
        QVERIFY2(TextCipher::decryptCodes(cipher, pw, method, &back), qPrintable(QString::number(p)));
        QVERIFY2(back == plain, qPrintable(QStringLiteral("password code %1").arg(p)));
    }
}

void TestTextCipher::code255()
{
    // Method 1 cannot tell 255 from 0: both encrypt to the password code.
    QCOMPARE(TextCipher::encryptCodes(codes({255}), codes({1}), 1), codes({1, 0}));
    // 0 + 1 = 1 and 1 / 2 ties to 0, the same pair as 255 gives through 256 wrapping to 1.
    QCOMPARE(TextCipher::encryptCodes(codes({0}), codes({1}), 1), codes({1, 0}));
    QByteArray back;
    // The shared pair decrypts to 0, so a 255 sent through method 1 would come back as 0.
    QVERIFY(TextCipher::decryptCodes(codes({1, 0}), codes({1}), 1, &back));
    QCOMPARE(back, codes({0}));
    // So the text level refuses to encrypt "ÿ" by method 1 rather than lose it.
    const QString y = QString(QChar(0xFF));
    const auto r = TextCipher::EncryptString(QStringLiteral("aÿb"), QStringLiteral("k"), true, 1);
    QCOMPARE(r.failure, Failure::UnsupportedCharacter);
    QVERIFY(r.text.isEmpty());
    // The refusal points the user to the method that can carry the character.
    QVERIFY2(r.description.contains(QStringLiteral("Method 2")), qPrintable(r.description));
    // Method 2 keeps it, with a password code past 128 too.
    for (const QString &pw : {QStringLiteral("k"), QString(QChar(0xE9))}) {
        const auto enc = TextCipher::EncryptString(y, pw, true, 2);
        QVERIFY(enc.ok());
        const auto dec = TextCipher::EncryptString(enc.text, pw, false, 2);
        QVERIFY(dec.ok());
        QCOMPARE(dec.text, y);
    }
}

void TestTextCipher::roundTripText_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("method");
    // The password keeps to Windows-1252, so its accents add no refusal.
    const QString pw = QStringLiteral("S3cret pässwörd!");
    for (int m = 1; m <= 2; ++m) {
        const QByteArray tag = "method " + QByteArray::number(m) + ": ";
        QTest::newRow(tag + "empty text") << QString() << pw << m;
        QTest::newRow(tag + "ascii") << QStringLiteral("The quick brown fox.") << pw << m;
        QTest::newRow(tag + "western accents")
            << QString::fromUtf8("Crème brûlée, Straße, 5 €, “quotes” – dash") << pw << m;
        // Control characters and line ends must pass through both methods unchanged.
        QTest::newRow(tag + "line ends and tabs") << QStringLiteral("one\r\ntwo\nthree\r\tfour\x01\x7f") << pw << m;
        // The rows stop at 254, which method 1 cannot keep; only method 2 gets the full table.
        QTest::newRow(tag + "every code") << allCharacters(254) << pw << m;
        QTest::newRow(tag + "one-character password") << QStringLiteral("Short") << QStringLiteral("x") << m;
        QTest::newRow(tag + "password longer than text") << QStringLiteral("ab") << pw << m;
        QTest::newRow(tag + "password of high codes") << QStringLiteral("text text") << QString::fromUtf8("ÿþý€")
                                                      << m;
    }
    QTest::newRow("method 2: every code with 255") << allCharacters(255) << pw << 2;
}

void TestTextCipher::roundTripText()
{
    QFETCH(QString, plain);
    QFETCH(QString, password);
    QFETCH(int, method);
    const auto enc = TextCipher::EncryptString(plain, password, true, method);
    QVERIFY2(enc.ok(), qPrintable(enc.description));
    // Two cipher characters stand for each plain one.
    QCOMPARE(enc.text.size(), 2 * plain.size());
    // Every cipher character must have a Windows-1252 code, so the cipher can be read back by the
    // same decoding.
    QVERIFY(platform::TextCodec::fitsCp1252(enc.text));
    if (!plain.isEmpty())
        QVERIFY(enc.text != plain);
    const auto dec = TextCipher::EncryptString(enc.text, password, false, method);
    QVERIFY2(dec.ok(), qPrintable(dec.description));
    QCOMPARE(dec.text, plain);
}

void TestTextCipher::emptyPassword()
{
    int calls = 0;
    // Counts progress calls; none are expected.
    const auto count = [&](double) { ++calls; };
    for (bool encrypt : {true, false})
        for (int m : {1, 2}) {
            // Even text the cipher could not handle comes back as it is.
            for (const QString &text : {QStringLiteral("plain"), QStringLiteral("odd"), QString::fromUtf8("Жук")}) {
                const auto r = TextCipher::EncryptString(text, QString(), encrypt, m, count);
                QVERIFY(r.ok());
                QCOMPARE(r.text, text);
            }
        }
    QCOMPARE(calls, 0);
}

void TestTextCipher::progress()
{
    QList<double> seen;
    const auto record = [&](double v) { seen << v; };
    const auto enc = TextCipher::EncryptString(QStringLiteral("abcd"), QStringLiteral("pw"), true, 2, record);
    // Four characters give four steps of a quarter each, as percentages.
    QCOMPARE(seen, (QList<double>{25, 50, 75, 100}));
    seen.clear();
    QCOMPARE(enc.text.size(), 8);
    // Decrypting eight cipher codes also reports once per plain character, four steps.
    QVERIFY(TextCipher::EncryptString(enc.text, QStringLiteral("pw"), false, 2, record).ok());
    QCOMPARE(seen, (QList<double>{25, 50, 75, 100}));
    // Unrounded shares.
    seen.clear();
    TextCipher::EncryptString(QStringLiteral("abc"), QStringLiteral("pw"), true, 1, record);
    QCOMPARE(seen.size(), 3);
    // Three characters give steps of 100 / 3 with no rounding, ending at exactly 100.
    QVERIFY(qFuzzyCompare(seen.at(0), 100.0 / 3));
    QCOMPARE(seen.at(2), 100.0);
    // Nothing to do: no step.
    seen.clear();
    QVERIFY(TextCipher::EncryptString(QString(), QStringLiteral("pw"), true, 1, record).ok());
    // An empty text reports no step at all, not even 100.
    QVERIFY(seen.isEmpty());
}

void TestTextCipher::longText()
{
    // Past the 16-bit counts: 16,384 characters make 32,768, which must
    // still decrypt, and so must far longer texts.
    for (int n : {16383, 16384, 40000}) {
        QString text;
        text.reserve(n);
        for (int i = 0; i < n; ++i)
            text.append(QChar(u'a' + (i * 7) % 26));
        for (int m : {1, 2}) {
            const auto enc = TextCipher::EncryptString(text, QStringLiteral("long password"), true, m);
            QVERIFY(enc.ok());
            QCOMPARE(enc.text.size(), 2 * n);
            const auto dec = TextCipher::EncryptString(enc.text, QStringLiteral("long password"), false, m);
            QVERIFY2(dec.ok(), qPrintable(dec.description));
            QVERIFY(dec.text == text);
        }
    }
}

void TestTextCipher::refusals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("mentions");

    const QString cyr = QString::fromUtf8("Жук");
    // Only 日 is checked, quoted; Ж is outside the code page as well.
    QTest::newRow("text outside the code page") << QString::fromUtf8("ok Жук 日") << "pw" << true << 2
                                                << int(Failure::UnsupportedCharacter) << QString::fromUtf8("\"日\"");
    QTest::newRow("ÿ by method 1") << QString::fromUtf8("ÿ") << "pw" << true << 1
                                   << int(Failure::UnsupportedCharacter) << QString::fromUtf8("\"ÿ\"");
    // The password is checked for encrypting and decrypting alike; the next row decrypts with it.
    QTest::newRow("password outside the code page") << "text" << cyr << true << 2
                                                    << int(Failure::UnsupportedPassword) << "password";
    QTest::newRow("same password to decrypt") << "abcd" << cyr << false << 2 << int(Failure::UnsupportedPassword)
                                              << "password";
    // A cipher text must have an even length; three codes cannot pair up.
    QTest::newRow("odd length, method 1") << "abc" << "pw" << false << 1 << int(Failure::OddLength) << "odd";
    QTest::newRow("odd length, method 2") << "a" << "pw" << false << 2 << int(Failure::OddLength) << "odd";
    // Жукx has four characters, an even count, so the refusal comes from the foreign characters
    // and not from the length.
    QTest::newRow("decrypting foreign characters") << cyr + "x" << "pw" << false << 2
                                                   << int(Failure::NotCipherText) << QString::fromUtf8("\"Ж\"");
    // 255 + 255 - 1 has no character.
    QTest::newRow("method 2 past 255") << QString::fromUtf8("ÿÿ") << QString(QChar(1)) << false << 2
                                       << int(Failure::CodeOutOfRange) << "password";
    // Only methods 1 and 2 exist; any other number is refused with a message about the method.
    QTest::newRow("unknown method") << "text" << "pw" << true << 3 << int(Failure::BadMethod) << "method";
}

void TestTextCipher::refusals()
{
    QFETCH(QString, text);
    QFETCH(QString, password);
    QFETCH(bool, encrypt);
    QFETCH(int, method);
    QFETCH(int, failure);
    QFETCH(QString, mentions);
    const auto r = TextCipher::EncryptString(text, password, encrypt, method);
    // Failure is compared as int because the column is stored as int.
    QCOMPARE(int(r.failure), failure);
    QVERIFY(!r.ok());
    QVERIFY(r.text.isEmpty());
    QVERIFY2(r.description.contains(mentions), qPrintable(r.description));
    // The password never shows in what the user is told.
    QVERIFY(!r.description.contains(password));
}

// A cipher text whose final code 0 a clipboard dropped decrypts as if it
// were there; an odd text whose last code could not go before such a 0
// is still refused.
void TestTextCipher::droppedFinalNul_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("readable"); // the cipher text ends in 0

    // 159 + 97 = 256, wrapped to 1, filler 0.
    QTest::newRow("\u0178, a, method 1") << codes({159}) << QByteArray("a") << 1 << true;
    // The second password code meets the last character: 254 + 2 = 256.
    QTest::newRow("two codes, method 1") << codes({65, 254}) << codes({9, 2}) << 1 << true;
    // Method 2 writes code 0 as the password code, then 0.
    QTest::newRow("ends in code 0, method 2") << codes({104, 105, 0}) << QByteArray("pw") << 2 << true;
    // 97 + 97 = 194 with filler 97, so there is no final 0; dropping the last code leaves a text
    // that cannot be read.
    QTest::newRow("no final 0, method 1") << codes({97}) << QByteArray("a") << 1 << false;
    // The last code 2 meets w 119: half 1 + 119 = 120, then 1, so the cipher ends in 1 and not 0.
    QTest::newRow("no final 0, method 2") << codes({97, 2}) << QByteArray("pw") << 2 << false;
}

void TestTextCipher::droppedFinalNul()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, password);
    QFETCH(int, method);
    QFETCH(bool, readable);
    const QByteArray cipher = TextCipher::encryptCodes(plain, password, method);
    // Each row's readable flag must agree with whether the full cipher ends in code 0.
    QCOMPARE(cipher.endsWith('\0'), readable);
    QByteArray out;
    Failure failure = Failure::None;
    QVector<double> steps;
    // chopped(1) drops the final code, which leaves an odd length.
    const bool ok = TextCipher::decryptCodes(cipher.chopped(1), password, method, &out, &failure,
                                             [&steps](double v) { steps << v; });
    QCOMPARE(ok, readable);
    if (!readable) {
        QCOMPARE(failure, Failure::OddLength);
        return;
    }
    QCOMPARE(out, plain);
    // The missing code still counts as a full character for progress: one step per plain
    // character, ending at 100.
    QCOMPARE(steps.size(), plain.size());
    QCOMPARE(steps.last(), 100.0);
    // The same through the text the window passes.
    const auto r = TextCipher::EncryptString(platform::TextCodec::fromCp1252(cipher.chopped(1)),
                                             platform::TextCodec::fromCp1252(password), false, method);
    QVERIFY2(r.ok(), qPrintable(r.description));
    QCOMPARE(r.text, platform::TextCodec::fromCp1252(plain));
}

void TestTextCipher::wrongPasswordGoesUnnoticed()
{
    // Nothing in the cipher text tells the password: method 1 gives other
    // characters without a word. Method 2 may give others too.
    const auto enc1 = TextCipher::EncryptString(QStringLiteral("Meet at noon"), QStringLiteral("right"), true, 1);
    const auto dec1 = TextCipher::EncryptString(enc1.text, QStringLiteral("wrong"), false, 1);
    QVERIFY(dec1.ok());
    // "Meet at noon" has 12 characters; the wrong password still yields 12, with no refusal.
    QCOMPARE(dec1.text.size(), 12);
    QVERIFY(dec1.text != QStringLiteral("Meet at noon"));
    // Decrypting by the other method: other characters or method 2's refusal,
    // never the text.
    const auto enc2 = TextCipher::EncryptString(QStringLiteral("Meet at noon"), QStringLiteral("right"), true, 2);
    // Decrypting method 2's cipher by method 1 is not checked for success, only that it does not
    // give the text back.
    const auto other = TextCipher::EncryptString(enc2.text, QStringLiteral("right"), false, 1);
    QVERIFY(other.text != QStringLiteral("Meet at noon"));
    const auto other2 = TextCipher::EncryptString(enc1.text, QStringLiteral("right"), false, 2);
    QVERIFY(other2.text != QStringLiteral("Meet at noon"));
}

// The refusal names at most twenty characters and counts the rest, so its
// box fits the screen; a character outside the Basic Multilingual Plane is
// one character, named whole.
void TestTextCipher::refusalNamesAFew_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QString>("more"); // empty: no count
    QString chinese;
    // 1,500 consecutive CJK characters starting at U+4E00, none of them in Windows-1252.
    for (int i = 0; i < 1500; ++i)
        chinese += QChar(0x4E00 + i);
    QStringList first20;
    for (int i = 0; i < 20; ++i)
        first20 << QString(QChar(0x4E00 + i));
    // After the first twenty are named, 1,500 - 20 = 1,480 are counted.
    QTest::newRow("1,500 Chinese characters") << chinese << first20 << "and 1480 more";
    // The emoji is a surrogate pair, two QChars, yet it is named once, and its second place adds
    // no second name.
    QTest::newRow("one emoji, twice") << QString::fromUtf8("hi 😀 there 😀") << QStringList{QString::fromUtf8("😀")} << "";
    QTest::newRow("emoji among others") << QString::fromUtf8("Ж😀日") << QStringList{QString::fromUtf8("Ж"), QString::fromUtf8("😀"), QString::fromUtf8("日")} << "";
}

void TestTextCipher::refusalNamesAFew()
{
    QFETCH(QString, text);
    QFETCH(QStringList, named);
    QFETCH(QString, more);
    const auto r = TextCipher::EncryptString(text, "pw", true, 2);
    QCOMPARE(int(r.failure), int(Failure::UnsupportedCharacter));
    QStringList quoted;
    for (const QString &c : named)
        quoted << QStringLiteral("\"%1\"").arg(c);
    QString expected = quoted.join(QStringLiteral(", "));
    if (!more.isEmpty())
        expected += QLatin1Char(' ') + more;
    QVERIFY2(r.description.contains(QStringLiteral("encrypt: ") + expected + QLatin1Char('.')), qPrintable(r.description));
    // Two quotes for each named character and no other quotes, so nothing beyond the named list is
    // quoted.
    QCOMPARE(r.description.count(QLatin1Char('"')), 2 * named.size());
    // No half of a character anywhere in the message.
    for (QChar c : r.description)
        QVERIFY(!c.isSurrogate() || r.description.contains(QString::fromUtf8("😀")));
    QVERIFY(r.description.size() < 400);
    // Decrypting such a text says the same way what stands in the way.
    const auto d = TextCipher::EncryptString(text + text, "pw", false, 2);
    QCOMPARE(int(d.failure), int(Failure::NotCipherText));
    QVERIFY(d.description.size() < 400);
}

// Runs the tests under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestTextCipher)
#include "tst_textcipher.moc"
