// Letter templates of the Announce category, news of a
// business: an opening, a partner, a salesperson, a contest winner.
// Each text is kept in its source form (see templateText): a line "~~~"
// marks where one write of a long text ends and the next begins.
#include "letters/TemplateCatalogue.h"

// Builds the Announce category's template list by calling templateText once per entry and
// returning the results as one QList. There are four topics (new business, new partner, new
// salesperson, contest winner), and each topic has three entries under the same title, one each
// for the Letters, Sentences and Phrases modes. Letters texts hold whole sample letters, each
// marked "Letter N:". Sentences and Phrases texts are split into numbered prompts, and each prompt
// is followed by sample lines. The "~~~" markers occur only in some Sentences and Phrases texts,
// never in a Letters text.
QList<TemplateText> announceTemplates()
{
    // The list is filled in topic order, and within each topic in Letters, Sentences, Phrases
    // order, so it holds twelve entries in all. Each entry is built from a brace list with one
    // TemplateMode, a title ending in "...", and a raw string literal with the delimiter T. The
    // raw form lets the texts use apostrophes and double quotes without escapes, as in the quoted
    // essay title in the Winner letters. The newline right after R"T( and the one before )T" are
    // part of each text, so every text starts and ends with a line break.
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
To mark the grand reopening, all business cards, letterheads and invitations ordered at the branch during March will be sold at twenty percent off. Stop by, look at the photographs in the lobby, and see how far we have come with Your_City.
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
        templateText(QStringLiteral("New partner..."), {TemplateMode::Letters}, R"T(
Announce a new partner

Letter 1:

The Town Council of Your_City is pleased to announce that Captain Robert XX has been appointed Chief of Police, effective the first of next month. Chief XX served for twenty-two years with the XX County Sheriff's Department and holds the Medal of Valor for his rescue work during the flood of 2009. He succeeds Chief Anna XX, who retires after twelve years of devoted service to the people of Your_City.

Letter 2:

We are pleased to announce that Maria XX has joined our firm as a partner. A graduate of the Your_City School of Law, Ms. XX practiced family and estate law for twelve years before coming to us. To reflect this new partnership, the firm of XX and Brandt will from now on be known as XX, Brandt and XX, with offices at the same address.

Letter 3:

XX Adventure Travel is proud to announce that Daniel XX, our senior guide for the past nine years, has become a full partner in the company. Many of you have climbed, paddled or camped with Dan, and you know his skill and his good humor. As a partner he will plan the new river trips and lead our winter tours to the XX Glacier.

Letter 4:

The XX Real Estate Group is delighted to welcome Helen XX as a new partner. Helen grew up in Your_City, and after fifteen successful years in real estate in Denver she has come home to help families find the right house in the town she knows and loves best. You can reach her at our Your_City office on Elm Street, next to the XX Hardware store, or call the front desk.
)T"),
        templateText(QStringLiteral("New partner..."), {TemplateMode::Sentences}, R"T(
Sentences
1. Explain who your new partner is what position she or he occupy. Keep details such as job history, schooling or academic honors brief.
We are pleased to announce that Susan XX has become a partner in the law firm of XX and Gray. She is a graduate of the XX School of Law and has practiced in Your_City for ten years, where she is known for her business law work.
The XX Dental Clinic welcomes Doctor Peter XX as its newest partner. He trained at the XX School of Dentistry and brings eight years of experience in children's dentistry to our practice. Before joining us he worked at the XX Family Clinic in Your_City.
Your_City Realty is happy to announce that James XX, our best agent for three years running, is now a partner in the firm. He will head our new office for commercial property. Please call him at the XX Building office with questions about buying or leasing space.
XX and XX Brokerage announces that Linda XX has joined the firm as a partner. Ms XX comes to us from XX Investments, where she managed accounts for over two hundred clients in the Your_City area.
We are proud to announce that Frank XX, who started as a driver with Your_City Trucking twenty years ago, has become a full partner. He will be in charge of our fleet and our new routes to the coast, working alongside his partner Ruth XX.
)T"),
        templateText(QStringLiteral("New partner..."), {TemplateMode::Phrases}, R"T(
Phrases
1. Explain who your new partner is what position she or he occupy.
A graduate of
A new partner in our firm
Announcing our new partner
As a partner, she will
Brings experience from
Comes to us from
Effective immediately
Has been named partner
Has joined our firm
He will be in charge of
Known for her work in
Long-time member of
Now a full partner
Our clients will benefit
Please welcome
Pleased to announce that
Proud to welcome our new
She will head our new
Served for many years as
The firm will be known as
We are delighted to welcome
With our new partner
)T"),
        templateText(QStringLiteral("New salesperson..."), {TemplateMode::Letters}, R"T(
Announce or introduce a new salesperson

Letter 1:

I am pleased to introduce Karen XX, who has just joined our staff as a sales representative. Ms. XX spent six years in the marketing department of Your_City Foods, and she knows the grocery trade inside out. Beginning next month she will take over your accounts from Tom, who has moved to head office.
Karen and I would like to visit you together during the week of the fifteenth, so that she can learn firsthand what your stores need. I will call you in a few days to find a time that suits you.

Letter 2:

Please welcome Mark XX, the newest member of our sales force. Mr. XX raced sailboats for ten years and sold boats for five more, so when he talks about hulls, rigging and engines, he speaks from experience. Customers will find him an honest advisor who loves the water as much as they do.
He will be at our stand at the Your_City Boat Show next weekend. Stop by, meet him, and let him show you the new models. You will enjoy talking with him.

Letter 3:

I would like to let you know that Julia XX has joined us as account manager for your region. She comes from Your_City Boot Makers, where she worked for eight years, and she knows footwear from leather to laces. I will introduce Ms. XX to you at our next meeting, and I am sure you will find her as helpful as I do.
)T"),
        templateText(QStringLiteral("New salesperson..."), {TemplateMode::Sentences}, R"T(
Sentences

1. Tell the customer that a new salesperson has joined your business and will be their new contact person.

I am pleased to tell you that Ann XX has joined our sales team and will be handling your account from now on. She will also be glad to help you plan your orders for the busy spring season.
We have added two new salespeople to our staff, YY and Lisa XX, and Lisa will be your contact for all future orders.
Tom XX, formerly with XX Realty, is now part of our sales team. He will be calling on you in the coming weeks to introduce himself and to hear how we can serve you best.
Our sales team has grown, and I would like you to meet David XX, who will take care of your account starting next month. He has been with the company for a year, working in our order department.

2. Explain why the new salesperson will be of value to the costumer. Fit your comments to the particular wants and needs of the customer.

Ann spent ten years as a buyer for a large chain of stores, so she understands your business from your side of the counter.
Lisa has a degree in agriculture from XX College, and she can answer your questions about seed, feed and fertilizer better than anyone I know. She grew up on a farm and has never lost her love of the land.
Because Tom sold homes in this area for many years, he knows the neighborhoods, the schools and the market, and he can help your clients find what they are looking for. He is also a patient listener, which many of our customers value.
David worked with YY for three years in our service department, so he knows our equipment inside and out. If a machine breaks down, he will know what to do.
Both our new salespeople are experienced with small offices like yours, and they will gladly help you choose the right furniture and supplies for your budget.

3. Tell the costumer that you will personally introduce the new salesperson, if practical.

I will bring Ann XX by your office next Tuesday to introduce her to you and your staff.
YY and I would like to stop by next week so that I can introduce him personally. I will call you to arrange a time.
Since we are so far apart, I am not able to introduce Lisa in person, but she will call you within the week to set up an appointment at a time that suits you.
Tom and I will be at the trade fair on the tenth. I hope you will come by our booth so that I can introduce you.
Please call me at your convenience to set up an appointment, and I will be glad to bring David along and introduce him to YY and the rest of your team.
)T"),
        templateText(QStringLiteral("New salesperson..."), {TemplateMode::Phrases}, R"T(
Phrases

1. Tell the customer that a new salesperson has joined your business and will be their new contact person.

A new face on our sales team
A skilled salesperson has joined us
Announcing a new sales contact
As of next month, your contact is
Beginning with your next order
Effective today, please contact
From now on your orders go to
Has accepted the position of
Has joined our company as
I am pleased to introduce
I would like you to meet
In charge of your account
Joins us after a career in
Our newest sales representative
Our sales staff has grown
~~~
Please welcome our newest
She will be calling on you soon
Taking over your account from
The latest addition to our staff
Today I have the pleasure of
We are happy to announce that
We have added a new salesperson
Will be your new contact person
Will look after all your orders

2. Explain why the new salesperson will be of value to the costumer. 

A patient listener
A specialist in products like yours
Brings years of experience in
Can answer your technical questions
Comes with a strong background in
Familiar with businesses like yours
Has a thorough knowledge of
~~~
Has served your field for years
Helped many clients like you to
Knows the market in your own area well
Knows your business from the inside
Much experience with small firms
Ready to help you choose the right
Skilled at finding solutions
Someone you can count on for
Speaks your language when it comes to
Understands your needs and budget
Well known in the trade for
Will make ordering easier
Worked as a buyer for

3. Tell the costumer that you will personally introduce the new salesperson, if practical.

Along with our new salesperson
At your convenience, I will bring
~~~
Bring our new salesperson along
Call me to set up a time when
Come by our booth at
Hope to see you both at
I look forward to introducing
I will call you soon to arrange
I would like to introduce her
If you have time next week
Introduce him to your staff
Let me know a convenient time
May we stop by your office on
Meet you in person at
Next time I visit your office
Please call me at your convenience
Since I cannot come in person
Together we will visit you on
We will call on you together
Will phone you for an appointment
)T"),
        templateText(QStringLiteral("Winner..."), {TemplateMode::Letters}, R"T(
Announce a contest winner

Letter 1:

It is my pleasure to announce that Linda XX is the winner of our fall sales contest. In October, a month when sales usually slow down, Linda signed twenty-three new clients, more than any other member of our staff has signed in a single month.
Her success came from hard work and careful planning. She called on every business in her territory, followed up each lead within a day, and never let a customer wait for an answer.
As the winner, Linda and a guest will enjoy a week in Hawaii, with airfare, hotel and meals paid by the company.
Please join me in congratulating Linda. She has set a fine example for all of us.

Letter 2:

Our customers have spoken! By their votes, Paul XX of the shipping department has been chosen Employee of the Month for May. Again and again customers wrote that Paul went out of his way to get their orders to them on time, often staying late to do it.
As a reward for his service, Paul will spend a long weekend at the Pine Lake Resort, all expenses paid. Congratulations, Paul, and thank you.

Letter 3:

I am happy to announce that Robert XX has been named Manager of the Year by XX Corporation.
Under Bob's leadership, his department cut its costs by twelve percent, finished every project on schedule, and had the lowest staff turnover in the company.
In recognition of his achievement, Bob will receive a cash bonus of five thousand dollars and first-class travel for two to any city served by our airline.
We are proud to have Bob on our team. Please take a moment to congratulate him when you see him.

Letter 4:

We are delighted to announce that Emily XX, a seventh-grade student at XX Middle School, has won our essay contest, "What My Town Means to Me." Her essay about the river that runs through Your_City was chosen from more than two hundred entries.
Emily will receive a savings bond of five hundred dollars, and her essay will be published in the Sunday edition of the Your_City Herald.
Every student who entered the contest will receive a certificate of participation. We thank all of them for their fine work and their love of our town.
)T"),
        templateText(QStringLiteral("Winner..."), {TemplateMode::Sentences}, R"T(
Sentences

1. Announce the winner of the contest

I am pleased to announce that Carol XX has won our spring sales contest. She finished well ahead of the other twelve members of the sales team.
Congratulations to Peter XX, the winner of this year's contest for the best promotion idea.
Our customers have chosen Maria XX as Employee of the Month.
The winner of our suggestion contest is Frank XX of the accounting department.
We are happy to announce the winners of the company art contest, which drew over sixty entries this year.

2. Explain what the winner did to win.

Carol sold more than forty thousand dollars' worth of goods in just six weeks, a new record for our branch.
Peter's idea for a summer sale on XX Beach brought in hundreds of new customers.
Maria was named by more customers than any other employee for her friendly and helpful service.
Frank suggested a new way of filing invoices that will save us many hours each week. It has already been adopted by two other offices.
The winning painting by Alan XX shows the harbor at sunset and was chosen by a panel of judges.
~~~
Each of the winners worked hard and gave far more than the job required.

3. Explain what the winner will receive.

Carol will receive a bonus of one thousand dollars, paid with her next salary.
Peter and his wife will take a trip to Mexico, with all expenses paid.
Maria will receive two tickets to the opening night of the symphony and dinner at a restaurant nearby.
Frank has earned a gift certificate for dinner at the restaurant of his choice.
The winning paintings will hang in the lobby of XX and Company for a year.

4. Congratulate the winner.

Please join me in congratulating Carol on her fine achievement.
Congratulations, Peter, on a job well done!
We are all very proud of you, Maria. Your smile makes our customers feel at home.
Well done, Frank, and thank you for your good idea.
Our warmest congratulations go to all the winners. Your talent makes our offices a brighter place.
Congratulations to each of you, and thank you to everyone who took part!
)T"),
        templateText(QStringLiteral("Winner..."), {TemplateMode::Phrases}, R"T(
Phrases

1. Announce the winner of the contest

After counting every vote
All the entries were excellent, but
And the winner of the contest is
Announcing the winner of our
Came out on top in
Chosen by our customers as
Delighted to tell you that
Finished first among
Has been named the winner of
Has won first prize in
I am proud to announce
It gives me great pleasure to
Out of more than two hundred entries
Our judges have chosen
Pleased to announce the winner of
Selected from a large field of
The results are in
~~~
The winner of this year's
This year's prize goes to
Top honors in our contest go to
We are happy to report that
2. Explain what the winner did to win.

Above and beyond the call of duty
Always ready to help a customer
Broke the company record for
By working long hours
Came up with the idea of
Consistently exceeded the goal of
Did an outstanding job of reaching
Earned the votes of most of
Found a new way to
Gained more new customers than
Her careful planning made it possible
His creative approach to
~~~
Impressed the judges with
In only six weeks
In spite of a slow season
Led the team in sales
Never gave up on
Outsold every other member of
Showed real talent for
Signed more new clients than
The winning entry showed
Through hard work and dedication
Took the time to
With a fresh idea for
3. Explain what the winner will receive.

A year-end bonus of
A generous cash prize of
A certificate of achievement
A gift certificate for
A trip for two to
A week at a resort on
All expenses paid
~~~
As a reward for
Dinner for two at
First-class travel to
Has earned a bonus of
In recognition of this achievement
Tickets to the opening night of
The grand prize this year is
The prize includes
Two tickets to
Will be honored at our annual dinner
Will be published in
Will enjoy a weekend at
Will have a reserved parking space
Will receive a plaque
Wins a savings bond worth
4. Congratulate the winner.

A well-deserved honor
All of us are proud of
Congratulations on a job well done
Congratulations to all who took part
~~~
Hats off to our champions
Heartiest congratulations to
Join me in congratulating
Keep up the excellent work
May this be the first of many
My warmest congratulations
Our sincere congratulations to
Please congratulate our winner
Richly deserved recognition
Thank you for your fine effort
Thanks to everyone who entered
Three cheers for
Very well done indeed
We all share your joy
We are very proud of you
Well done to our winners
Wishing you continued success
You have earned it
)T"),
    };
}
