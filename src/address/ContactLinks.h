#pragma once
#include <QString>

// What the Address window's mail, web and phone buttons hand to other
// programs, built from the fields as typed. Outside input never becomes more
// than the one thing its button is for: an address cannot add mail headers,
// a web box cannot quietly open a local file or a script, and a phone box
// cannot pass an option to the dialer.
namespace ContactLinks {

// "mailto:" and the field as the address alone: characters that would start
// headers or a fragment ("?", "#") are escaped, not obeyed.
QString mailLink(const QString &field);

struct WebTarget {
    enum Action {
        NoAddress, // nothing usable: the form message is shown
        Open,      // a web or ftp address: opened at once
        Ask,       // anything else: shown to the user, opened only after Yes
    };
    Action action = NoAddress;
    QString target;
};
// The web box: empty or the new entry's "http://" is no address; a host
// name gets "http://" in front; "http", "https" and "ftp" addresses open as
// typed; another scheme, or an absolute path (as a "file:" address), asks.
WebTarget webTarget(const QString &field);

// The number the dialer is given: the field without blanks around it when
// it is a phone number (digits, blanks and "+ - ( ) . /", at least one digit,
// not starting with "-"); otherwise empty, and the dialer starts without one.
QString dialNumber(const QString &field);

} // namespace ContactLinks
