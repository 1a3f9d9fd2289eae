#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// The Password window's character cipher. Every character is taken as its
// Windows-1252 code (0 to 255); encryption turns each code into two codes,
// decryption each pair back into one, with the password's codes used in
// turn. Two methods:
//   1: v = c + p (wrapped by 255), then a filler v / 2 rounded half to even
//   2: h = c / 2, a = h + p (wrapped by 255), then c - h
// The cipher text carries no header, length or check value, so a wrong
// password or method cannot be told from a right one (method 2 sometimes
// meets a pair no encryption makes and fails).
//
// This is the program's own text scrambling, kept so that the texts it wrote
// stay readable; it is not strong cryptography.
class TextCipher {
public:
    enum class Failure {
        None,
        // The text holds a character the cipher cannot give back: outside
        // Windows-1252, or code 255 with method 1.
        UnsupportedCharacter,
        // The password holds a character outside Windows-1252.
        UnsupportedPassword,
        // A text to decrypt with an odd number of characters (other than one
        // that lost its final code 0).
        OddLength,
        // A text to decrypt holds a character no encryption makes.
        NotCipherText,
        // Method 2 met a pair that decrypts to no character.
        CodeOutOfRange,
        // The method is neither 1 nor 2.
        BadMethod,
    };

    struct Result {
        QString text;                    // empty after a failure
        Failure failure = Failure::None;
        QString description;             // what went wrong, for the user
        bool ok() const { return failure == Failure::None; }
    };

    // Called at the start of every step with the share of the text consumed
    // so far, this step included, as 0 to 100 (unrounded).
    using Progress = std::function<void(double)>;

    // Encrypts (encrypt true) or decrypts the text with the password by
    // method 1 or 2. An empty password gives the text back unchanged and
    // reports no progress.
    static Result EncryptString(const QString &strString, const QString &strPassword, bool boolEncrypt,
                                int intMethod, const Progress &progress = {});

    // The same on codes 0 to 255. The password must not be empty.
    static QByteArray encryptCodes(const QByteArray &codes, const QByteArray &password, int method,
                                   const Progress &progress = {});
    // False (with the failure) when the codes cannot be decrypted; *out is
    // then left empty. A text one code short, whose final code 0 a
    // clipboard dropped (its last code is the one that goes before that 0),
    // is read with the 0 put back.
    static bool decryptCodes(const QByteArray &codes, const QByteArray &password, int method, QByteArray *out,
                             Failure *failure = nullptr, const Progress &progress = {});

    // Method 1's filler for a code v: v / 2 rounded half to even.
    static int filler(int v);

    // The characters of the text the cipher cannot give back with this
    // method (each once, in order of first appearance).
    static QString unsupportedCharacters(const QString &text, int method);

    // The user's wording of a failure; `detail` lists the characters of the
    // text concerned (never those of the password).
    static QString describe(Failure failure, const QString &detail = QString(), int method = 2);
};
