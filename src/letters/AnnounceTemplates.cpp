// Letter templates of the Announce category, news of a
// business: an opening, a partner, a salesperson, a contest winner.
// Each text is kept in its source form (see templateText): a line "~~~"
// marks where one write of a long text ends and the next begins.
#include "letters/TemplateCatalogue.h"

QList<TemplateText> announceTemplates()
{
    return {
        templateText(QStringLiteral("New business..."), {TemplateMode::Letters}, R"T(
Announce a new business, store, or branch office

Letter 1:

We are pleased to announce the grand opening of XX Computer and TV Service, Your_City's newest repair shop for computers, printers, televisions and home audio equipment. Our technicians are factory trained and can fix most faults the same day, often while you wait.
To celebrate, every customer who visits during our first two weeks will receive a free system check, ten percent off any repair, and a coupon for cables and accessories. We look forward to meeting you.
Letter 2:

XX and Sons is moving! After eighteen years on Mill Street, we have outgrown our old space, and on the first of next month we will open the doors of our new location in downtown Your_City at 200 Main Street, right across from the Your_City Public Library.
Please join us on opening day, from nine to six, for coffee, cake and a tour of the new showroom. Every visitor may enter the drawing for our door prizes, including a weekend for two at the XX Hotel.
Letter 3:

Thirty years ago XX Printing began in a single room of the Old Your_City Bank Building. This spring we are glad to return to where it all started: our newest branch has just reopened in the fully restored building, with modern presses behind its historic front.
To mark the grand reopening, all business cards, letterheads and invitations ordered at the branch during March will be sold at twenty percent off. Stop by, see the old photographs in the lobby, and see how far we have come with Your_City.
Letter 4:

My name is Ellen XX, and as manager of the new XX Office Supply store on Harbor Road, I would like to invite you personally to visit us during our first week of business. You will find everything your office needs, from paper and pens to desks and copiers, at prices that compare well with anything in Your_City.
Just bring this letter with you, and I will be happy to give you a free desk organizer as a small gift of welcome. I hope to meet you soon and hear what XX Office Supply can do for you and your company.
)T"),
        templateText(QStringLiteral("New business..."), {TemplateMode::Sentences}, R"T(
Sentences

1. Announce the opening of your new business. Add a brief message about the service or product you offer. If it extends a known business, explain how the two are related.

Quick Tune is now open on Station Road, offering fast engine tune-ups for cars and light trucks. Most jobs take less than an hour, and no appointment is needed. Every tune-up comes with a free safety check of brakes, lights and tires.
XX Title Company is pleased to announce the opening of a branch office in Your_City County. Our staff will handle title searches, title insurance and closings close to home, backed by the records and experience of our main office.
The old hardware shop on the corner of Your_City Avenue has been renovated into The Corner Table, a family restaurant serving home-style cooking. It is run by the same family that has owned the XX Bakery for over forty years.
We are happy to announce that XX Mountain Lodge, overlooking XX Bay, will open its doors on the first of June. It offers twenty guest rooms, a dining hall with a stone fireplace, and hiking trails that begin right at the door.
2. Invite the reader to be your costumer.

Come in and visit us this week. Coffee and refreshments will be served all day, and our staff will be glad to show you around and answer any questions you have.
Please join us for our open house on Saturday from ten until four. Every guest may enter the drawing for prizes, including a new bicycle and dinner for two at The Corner Table.
Our new location in the XX Tower, across from the Your_City County courthouse, has plenty of free parking, so visiting us has never been easier.
We would be honored to serve you. Call us to reserve a table for your next family dinner or business lunch, or simply drop in on your way home. Our private room seats up to thirty guests for parties and meetings.
Bring this letter with you on your first visit, and we will take ten percent off your bill. We look forward to meeting you!
Rooms fill quickly during the summer season, so call our reservation number today to book your stay at the lodge. Ask about our special rates for groups and for stays of a week or longer.
)T"),
        templateText(QStringLiteral("New business..."), {TemplateMode::Phrases}, R"T(
Phrases

1. Announce an opening of your business

A new service for you
After months of planning
Announcing the grand opening of
At last our doors are open
Conveniently located near
Designed with you in mind
Friendly service
Happy to introduce our newest
Just opened at the corner of
Now serving the people of
Opening our second location
Proud to announce the opening of
~~~
Right in your neighborhood
The newest member of our family
This week marks the opening of
To better serve our customers
We are delighted to announce
Welcome to our new branch
2. Invite the reader to be your costumer.

A special offer for you
Be among our first visitors
Bring a friend along
Call us to arrange a visit
Come and see for yourself
~~~
Come in and browse
Drop by any time
Enjoy coffee with us
Free gift to every visitor
Join us for our open house
Let us show you around
Look forward to serving you
Make us your first stop
Plenty of free parking
Please accept our invitation
Stop in and say hello
Take advantage of
This letter entitles you to
We hope to see you soon
)T"),
    };
}
