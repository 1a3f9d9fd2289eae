/*
 * Implements the two-method character cipher. Text and password become Windows-1252 codes;
 * encryption turns each code into a pair of codes, and decryption turns each pair back into one.
 * EncryptString is the entry point: it checks the method and password, screens the text with
 * unsupportedCharacters, converts with the TextCodec helpers, and passes the codes to encryptCodes
 * or decryptCodes. Both of those take the password codes in turn through PasswordWalk. Every
 * failure goes through describe, so the caller gets the empty text, the reason and the user's
 * wording in one Result.
 */
#include "password/TextCipher.h"

#include "platform/TextFile.h"

#include <QSet>
#include <QStringList>

using platform::TextCodec::fitsCp1252;
using platform::TextCodec::fromCp1252;
using platform::TextCodec::toCp1252;

namespace {

// Method 1 cannot give this code back: with password code 40 it encrypts to 255 + 40 - 255 = 40,
// which decrypts to 40 - 40 = 0, so unsupportedCharacters refuses it for that method.
constexpr QChar kYDiaeresis(0xFF); // Windows-1252 code 255

// Steps through the password's codes, from the first, again and again.
class PasswordWalk {
public:
    // Keeps a reference, so the password array must outlive the walk; callers create it only after
    // checking that the password is not empty, because next() always reads a code.
    explicit PasswordWalk(const QByteArray &password) : m_pw(password) {}
    int next()
    {
        // m_k runs 1 to size and wraps back to 1: for a password of 3 codes the calls return codes
        // 0, 1, 2, 0, 1, and so on, so step i uses code i modulo the size.
        if (++m_k > m_pw.size())
            m_k = 1;
        return static_cast<unsigned char>(m_pw.at(m_k - 1));
    }

private:
    const QByteArray &m_pw;
    qsizetype m_k = 0;
};

// The characters of a text one by one: a character outside the Basic
// Multilingual Plane is one, not its two halves.
QStringList characters(const QString &text)
{
    QStringList out;
    for (int i = 0; i < text.size(); ++i) {
        // A high surrogate without a low one after it, and a lone low surrogate, each count as a
        // character of their own.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out << text.mid(i, 2);
            ++i;
        } else {
            out << QString(text.at(i));
        }
    }
    return out;
}

// The most characters a message names; the rest are counted, so the box
// stays small whatever was pasted.
constexpr int kMostNamed = 20;

// Quotes each character and joins them with commas; for 25 characters the message names the first
// 20 and adds " and 5 more".
QString listed(const QString &chars)
{
    const QStringList all = characters(chars);
    QStringList parts;
    for (int i = 0; i < all.size() && i < kMostNamed; ++i)
        parts << QStringLiteral("\"%1\"").arg(all.at(i));
    QString out = parts.join(QStringLiteral(", "));
    if (all.size() > kMostNamed)
        out += QStringLiteral(" and %1 more").arg(all.size() - kMostNamed);
    return out;
}

// A cipher text may end in code 0 (method 1: the filler of 1; method 2: the
// second half of code 0), and a clipboard that carries C strings drops it.
// An odd text whose last code is exactly the one that goes before such a 0
// lost it on the way.
bool endsWithDroppedNul(const QByteArray &codes, const QByteArray &password, int method)
{
    // Called only for a text of odd length, so a last code exists. Under method 1, code 0 encrypts
    // to p and then filler(p), and filler(1) = 0, so a pair whose 0 fell away ends in 1.
    const int last = static_cast<unsigned char>(codes.at(codes.size() - 1));
    if (method == 1)
        return last == 1;
    // Method 2 writes code 0 as the password code, then 0.
    const qsizetype step = (codes.size() - 1) / 2;
    return last == static_cast<unsigned char>(password.at(step % password.size()));
}

} // namespace

// Examples: 6 gives 3; 5 gives down 2, which is even, so 2; 7 gives down 3, which is odd, so 4.
// Halves round to the even neighbour.
int TextCipher::filler(int v)
{
    if (v % 2 == 0)
        return v / 2;
    const int down = (v - 1) / 2;
    return down % 2 == 0 ? down : down + 1;
}

QByteArray TextCipher::encryptCodes(const QByteArray &codes, const QByteArray &password, int method,
                                    const Progress &progress)
{
    QByteArray out;
    // An empty password returns the codes unchanged and reports no progress.
    if (password.isEmpty())
        return codes;
    const qsizetype n = codes.size();
    out.resize(2 * n);
    PasswordWalk walk(password);
    for (qsizetype i = 0; i < n; ++i) {
        const int p = walk.next();
        if (progress)
            progress(double(i + 1) * 100.0 / double(n));
        const int c = static_cast<unsigned char>(codes.at(i));
        int first, second;
        if (method == 1) {
            // Example: c 200 with p 100 gives 300, wrapped to 45, filler 22; decryption computes
            // 45 - 100 + 255 and gets 200 back.
            first = c + p;
            if (first > 255)
                first -= 255; // by 255, not 256: the texts already written depend on it
            second = filler(first);
        } else {
            // Example: c 10 with p 50 gives h 5, first 55, second 5; decryption adds 5 + 55 - 50
            // and gets 10 back.
            const int h = c / 2;
            first = h + p;
            if (first > 255)
                first -= 255;
            second = c - h;
        }
        out[2 * i] = char(first);
        out[2 * i + 1] = char(second);
    }
    return out;
}

bool TextCipher::decryptCodes(const QByteArray &codes, const QByteArray &password, int method, QByteArray *out,
                              Failure *failure, const Progress &progress)
{
    // Every failure clears *out and records the reason when the caller asked for it.
    const auto fail = [&](Failure f) {
        out->clear();
        if (failure)
            *failure = f;
        return false;
    };
    // Set before any work, so a caller's variable reads None after every success.
    if (failure)
        *failure = Failure::None;
    if (password.isEmpty()) {
        *out = codes;
        return true;
    }
    QByteArray whole;
    if (codes.size() % 2 != 0) {
        if (!endsWithDroppedNul(codes, password, method))
            return fail(Failure::OddLength);
        whole = codes + '\0';
    }
    // in refers either to the codes as given or to the copy with the 0 appended; both have even
    // length.
    const QByteArray &in = whole.isEmpty() ? codes : whole;
    const qsizetype n = in.size();
    out->resize(n / 2);
    PasswordWalk walk(password);
    // Moves in steps of two codes and takes one password code per pair, in the same order as
    // encryption.
    for (qsizetype i = 0; i < n; i += 2) {
        const int p = walk.next();
        if (progress)
            progress(double(i + 2) * 100.0 / double(n));
        const int c1 = static_cast<unsigned char>(in.at(i));
        const int c2 = static_cast<unsigned char>(in.at(i + 1));
        int x;
        if (method == 1) {
            // Method 1 reads only the first code of each pair; the filler is neither used nor
            // checked.
            x = c1 - p;
            if (x < 0)
                x += 255;
        } else {
            // Adding both halves undoes the split, h + (c - h) = c. A sum above 255 cannot come
            // from encryption, whose second half is at most 128 (for c 255).
            x = c2 + c1 - p;
            if (x < 0)
                x += 255;
            if (x > 255)
                return fail(Failure::CodeOutOfRange);
            // Code 255 whose first half wrapped comes out as 0; its second
            // half, 128, belongs to no other code, so 255 it is.
            if (x == 0 && c2 == 128)
                x = 255;
        }
        (*out)[i / 2] = char(x);
    }
    return true;
}

QString TextCipher::unsupportedCharacters(const QString &text, int method)
{
    QString bad;
    const bool fits = fitsCp1252(text);
    // Shortcut: a text that fits the code page has nothing to report, unless method 1 is used and
    // the text contains code 255.
    if (fits && (method != 1 || !text.contains(kYDiaeresis)))
        return bad;
    QSet<QString> seen;
    for (const QString &c : characters(text)) {
        // When the whole text fits, only code 255 under method 1 can be lost, so the code page
        // check for each character runs only when something does not fit.
        const bool lost = (method == 1 && c == QString(kYDiaeresis)) || (!fits && !fitsCp1252(c));
        if (lost && !seen.contains(c)) {
            seen.insert(c);
            bad.append(c);
        }
    }
    return bad;
}

QString TextCipher::describe(Failure failure, const QString &detail, int method)
{
    switch (failure) {
    case Failure::None:
        return QString();
    case Failure::UnsupportedCharacter: {
        QString s = QStringLiteral("The text holds characters that this method cannot encrypt: %1.")
                        .arg(listed(detail));
        if (method == 1 && detail.contains(kYDiaeresis))
            s += QStringLiteral("\nMethod 2 can encrypt \"%1\".").arg(kYDiaeresis);
        return s + QStringLiteral("\nNothing was encrypted.");
    }
    case Failure::UnsupportedPassword:
        return QStringLiteral("The password holds characters that cannot be used for encryption.\n"
                              "Use letters, digits and signs of the Western European character set.");
    case Failure::NotCipherText:
        return QStringLiteral("This is not an encrypted text: it holds characters that encryption never "
                              "makes (%1).\nNothing was decrypted.")
            .arg(listed(detail));
    case Failure::OddLength:
        return QStringLiteral("This is not an encrypted text: it has an odd number of characters, and an "
                              "encrypted text always has an even number.\nNothing was decrypted.");
    case Failure::CodeOutOfRange:
        return QStringLiteral("This text cannot be decrypted with this password and method.\n"
                              "Check the password and the method. Nothing was decrypted.");
    case Failure::BadMethod:
        return QStringLiteral("Unknown encryption method.");
    }
    return QString();
}

TextCipher::Result TextCipher::EncryptString(const QString &strString, const QString &strPassword, bool boolEncrypt,
                                             int intMethod, const Progress &progress)
{
    Result r;
    const auto fail = [&](Failure f, const QString &detail = QString()) {
        r.text.clear();
        r.failure = f;
        r.description = describe(f, detail, intMethod);
        return r;
    };
    // An empty password returns the text before the method is checked, so any method value
    // succeeds in that case.
    if (strPassword.isEmpty()) {
        r.text = strString;
        return r;
    }
    if (intMethod != 1 && intMethod != 2)
        return fail(Failure::BadMethod);
    // A character the code page lacks would silently become "?" and many
    // passwords would then open the same text.
    if (!fitsCp1252(strPassword))
        return fail(Failure::UnsupportedPassword);
    const QByteArray password = toCp1252(strPassword);
    if (boolEncrypt) {
        const QString bad = unsupportedCharacters(strString, intMethod);
        if (!bad.isEmpty())
            return fail(Failure::UnsupportedCharacter, bad);
        r.text = fromCp1252(encryptCodes(toCp1252(strString), password, intMethod, progress));
        return r;
    }
    // The detail uses method 2's rule so that only characters outside the code page are named;
    // code 255 can appear in a method 1 cipher text too.
    if (!fitsCp1252(strString))
        return fail(Failure::NotCipherText, unsupportedCharacters(strString, 2));
    QByteArray out;
    Failure f = Failure::None;
    // On failure, f holds the reason, and describe words it without a detail.
    if (!decryptCodes(toCp1252(strString), password, intMethod, &out, &f, progress))
        return fail(f);
    r.text = fromCp1252(out);
    return r;
}
