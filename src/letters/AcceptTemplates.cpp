#include "letters/TemplateCatalogue.h"

// The Accept category: for each of its eleven topics sample letters, writing
// steps with sample sentences, and the same steps with short phrase openers.
// Each text is held as written; "~~~" lines mark where one write ends and the
// next begins (see templateText). Placeholders such as XX and Your_City are
// left for the user to replace.
QList<TemplateText> acceptTemplates()
{
    using M = TemplateMode;
    QList<TemplateText> out;
    out << templateText(QStringLiteral("Appreciation..."), {M::Letters}, R"TXT(
Accept and express appreciation for a suggestion

Letter 1:

Thank you for taking the time to write to us about your recent visit to our Riverside store. Your idea of having a salesperson on the floor who is there only to help home-improvement shoppers is a very good one, and we are glad you shared it with us.
Beginning next month, each of our stores will have a trained project adviser in the hardware and building-supplies aisles every weekend. The adviser will help customers choose the right materials and tools and answer their questions about the job at hand.
We believe this will make shopping with us easier and more pleasant for everyone who is planning a project at home. Please accept the enclosed gift card as a small token of our sincere thanks.

Letter 2:

Thank you for your thoughtful letter following your stay at our hotel in Lakeside. We always welcome the views of our guests, and your suggestion that we set aside floors for guests who do not smoke was especially helpful.
I am pleased to tell you that from the first of June two floors in each of our hotels will be entirely smoke-free. Guests will be able to ask for a room on these floors when they make a reservation.
We are confident that many of our guests will appreciate the change as much as you will. We look forward to welcoming you back soon, perhaps on one of our new smoke-free floors.

Letter 3:

Thank you for your excellent suggestion that we offer cooking demonstrations in the produce departments of our stores. The management committee discussed your idea at its last meeting and agreed to try it out at once.
Starting next month, a member of our staff will prepare simple dishes with fresh fruit and vegetables every Friday and Saturday afternoon in six of our stores. If the demonstrations prove popular, we will offer them in all of our stores by the end of the year.
We expect the demonstrations to draw more shoppers to the produce department and to increase our sales of fresh food. Your idea shows the kind of thinking that makes our company a better place to shop and to work.

Letter 4:

Thank you for your proposal that XX replace its paper schedules with an electronic scheduling system. We have studied it carefully and will install the system in all departments this spring, which should save every manager several hours a week and cut down on scheduling errors; your initiative is greatly appreciated, and it will be noted in your personnel file with our thanks.
)TXT");
    out << templateText(QStringLiteral("Appreciation..."), {M::Sentences}, R"TXT(
Sentences

1. Express appreciation for the suggestion

Thank you for your suggestion on how we might handle customer orders more quickly. It is clear that you gave the matter a great deal of thought.
Your idea for easing the congestion in the staff parking lot is a welcome one, and it comes at just the right time.
I appreciate the thought you gave to drawing up a fair holiday rota for the department.
Thank you for pointing out that the finance office needs another accountant. You are quite right, and we are grateful that you raised the matter.
We were delighted to receive your proposal that we open a new sales area in Your_City.
Your recommendation to simplify the ordering form is very much appreciated.
Many thanks for your practical suggestion about sharing the photocopiers.
Thank you for taking the time to put your ideas in writing for us.

2. Explain how you plan to implement the suggestion.

We will describe your idea in the coming issue of the company newsletter and ask every department to adopt it as soon as possible.
A small committee will be formed this month to plan the new parking arrangements.
XX has agreed to work with you on drawing up the new rota. The two of you will report to me by the end of the month.
I have passed your proposal on to the dean, who will raise it with the budget committee.
Your plan for the new sales area will be the first item on the agenda of our next meeting.
The new ordering form will be ready for use by the first of next month.
~~~
We will try out your idea in one office for three months before introducing it in every branch of the company.

3. Indicate the benefits that will result from this action.

Filling orders faster should bring in more revenue and keep our customers coming back.
Less crowding in the parking lot will make it much safer for everyone arriving in the mornings.
A fair rota will do a great deal for the morale of the whole department.
With another accountant on staff, reports will reach the managers on time.
A new sales area will open up a market we have never served before, and we expect it to pay for itself within two years.
Your proposal should lower our insurance premiums by a considerable amount, since fewer accidents will be reported.
The change will save each of us time that can be better spent on our customers.

4. Close with an expression of appreciation.

Thank you again for an idea that will benefit the entire company.
We will make sure that you receive full credit for this suggestion.
Your name will be added to the plaque in the main lobby that honors employee ideas.
Suggestions like yours are what keep our company growing and competitive.
Please accept my personal thanks for your initiative and for the care you put into your proposal.
We are grateful for your interest and hope you will keep sharing your ideas with us.
I am sure XX joins me in thanking you for your valuable contribution.
)TXT");
    out << templateText(QStringLiteral("Appreciation..."), {M::Phrases}, R"TXT(
Phrases

1. Express appreciation for the suggestion

I appreciate the thought
I want to thank you for
I was delighted to read
It was kind of you to write
Many thanks for your advice
Our thanks for your idea
Thank you for sharing your idea
Thank you for your proposal
Thank you for your suggestion
Thank you for your time
Thanks for bringing this to us
We appreciate your interest in
We are grateful for
We welcome your idea
We were pleased to receive
Your comments about
Your excellent suggestion
Your fresh approach to
~~~
Your idea for improving
Your initiative in
Your interest in our firm
Your kind letter about
Your letter of last month
Your practical idea for
Your proposal to simplify
Your recommendation about
Your suggestion concerning
2. Explain how you plan to implement the suggestion.
A committee will study
All departments will
As a first step we will
Beginning next month
Each branch will receive
It will be introduced gradually
It will be on the agenda
Management has agreed to
Our staff will be trained
Starting on the first of
~~~
The board has approved
The details will be settled
The matter will be discussed
The new system will start
We expect the change by
We have already begun to
We intend to test the idea
We plan to adopt your idea
We will announce the change
We will try out your idea
Work will begin on
Your plan calls for
Your proposal has gone to

3. Indicate the benefits that will result from this action.

A more efficient way to
Better service for all
Employees will value
Everyone will enjoy a safer
Faster handling of
Fewer errors will mean
~~~
Lower costs for
Our customers will benefit
The change will save money
The result will be
The savings should reach
This should improve morale
This should result in
This will help us reduce
This will make it easier
This will open a new market
We anticipate a rise in
We are confident this will
We expect this to increase
Your idea will allow us to

4. Close with an expression of appreciation.

I look forward to more ideas
Ideas like yours help us
It is people like you who
It will not be forgotten
My personal thanks for
~~~
Once again, many thanks
Our appreciation for your efforts
Please accept our thanks
Please keep sending ideas
Thank you again for
Thank you for caring enough
The staff joins me in thanking you
We are fortunate to have you
We are grateful for your help
We hope you will continue
We value your contribution
With our thanks and good wishes
You have our gratitude
You will receive full credit
Your idea has made a difference
Your initiative is appreciated
Your name will be added to
Your thoughtfulness is valued
)TXT");
    out << templateText(QStringLiteral("Business appointment..."), {M::Letters}, R"TXT(
Accept an invitation for a business appointment

Letter 1:

Thank you for inviting me to present our new spring clothing line to you and your buying staff. I am very pleased to accept, and I appreciate the chance to show you what we have been working on.
As we agreed on the telephone, I will be at your offices on Tuesday, March 12, at 10:00 a.m., and I will meet you in the third-floor conference room. I will bring samples of every item in the line and our latest price list, with our delivery schedule for the season.
Letter 2:

Thank you for your invitation to meet with your marketing team to discuss the launch of our new product. I will be glad to meet you and your colleagues in the lobby of the Your_City Grand Hotel on Thursday at 2:30 p.m., and I look forward to a productive afternoon.
Letter 3:

I am glad to accept your invitation to meet at noon on Friday, June 7, at the XX Library to talk about the management plan for the new branch.
I will bring copies of the draft plan and the budget figures so that we can go over them together. I look forward to seeing you there.
Letter 4:

After so many pleasant conversations on the telephone, I am delighted that we will finally meet in person. Thank you for inviting me to visit your office on Wednesday, April 3, at 11:00 a.m.
As your account manager at XX, I will bring our new catalog and some samples that I think will interest you. I look forward to putting a face to the voice at last.
)TXT");
    out << templateText(QStringLiteral("Business appointment..."), {M::Sentences}, R"TXT(
Sentences

1. Express thanks for the invitation

Thank you for inviting me to join you for breakfast at the Your_City Business Club. I have heard a great deal about your monthly meetings.
Thank you for your invitation to look at the office space you have available in the new Your_City Trade Center.
I was pleased to receive your invitation to visit your plant next week. I have wanted to see your production line for some time.
Thank you for asking me to meet with you to discuss the new contract. I am sure we can settle the remaining questions quickly.
Thank you for returning my call so promptly and for suggesting that we meet.
I appreciate your invitation to come in for an interview for the position of office manager.
I am glad to accept your kind invitation to meet with you and XX next week to review the progress of the project.
2. Restate the details of the meeting, including the date, the time, and the location.

I will meet you at the club at 7:30 a.m. on Tuesday, May 14.
As we agreed, I will be at your offices in downtown Your_City at 9:00 a.m. on Monday.
I will arrive at the Your_City site at 1:00 p.m. on Thursday and will ask for you at the main gate.
Our meeting will take place in your conference room on Friday, June 21, at 3:00 p.m.
I have noted our appointment for 10:30 a.m. on the first of next month at the Your_City office.
I will be at the main reception desk of your Your_City headquarters at 2:00 p.m. on Wednesday.
3. State that you look forward to the meeting

I look forward to meeting you and hearing your views on the project.
I am looking forward to a productive discussion of our plans for the next year.
I look forward to seeing the space and to talking about the terms of a new lease.
I am sure our meeting will be of benefit to both our companies.
I look forward to learning more about your plans for the coming year.
It will be a pleasure to meet you in person at last after so many letters and telephone calls.
I look forward to the opportunity to discuss the position with you.
Until then, please call me if there is anything you would like me to bring.
)TXT");
    out << templateText(QStringLiteral("Business appointment..."), {M::Phrases}, R"TXT(
Phrases

1. Express thanks for the invitation

I am happy to accept
I appreciate your invitation
I gladly accept your offer
I was glad to receive
I was pleased to hear from you
I welcome the opportunity
I will be delighted to
I would be pleased to meet
It was kind of you to
It will be a pleasure to
Many thanks for the chance to
Thank you for asking me to
Thank you for calling
Thank you for inviting me
Thank you for your invitation
Thank you for your letter
Thanks for suggesting we meet
We are happy to accept
Your call about
Your invitation to visit
~~~
Your kind invitation
Your offer to show me

2. Restate the details of the meeting, including the date, the time, and the location.

As we agreed on the phone
As you suggested
at noon on
at the main entrance
at the reception desk
at your office on
for breakfast at
for lunch on Thursday at
I have noted our appointment
I will arrive at
I will be at your office
I will bring with me
I will meet you at
I will see you on
in the conference room
in the hotel lobby
on Monday morning at
Our meeting is set for
The meeting will take place
~~~
We will meet on

Your_City office at
3. State that you look forward to the meeting

I am certain that our meeting
I am eager to learn more
I am looking forward to
I am sure we will have
I expect our meeting to
I hope we can agree on
I know we will find
I look forward to meeting you
I look forward to our talk
I look forward to seeing you
I will be glad to answer
I will see you on Friday at
It will be a pleasure to
It will be good to
Please call me if
Please let me know if
Until then, if plans change
We can then discuss
We look forward to
)TXT");
    out << templateText(QStringLiteral("Event..."), {M::Letters}, R"TXT(
Accept an invitation to an event

Letter 1:

We were thrilled to receive your invitation to the party celebrating Anna and Mark's engagement on Saturday, May 4, and we will be there with pleasure. Congratulations to the happy couple; we cannot wait to celebrate with all of you.
Letter 2:

Thank you so much for inviting me to Daniel's graduation celebration. I would not miss it for anything, and I am so proud of all he has done in these four years.
My flight arrives at Your_City airport at 4:15 p.m. on Friday, and I will take a taxi straight to the XX Inn, where you have so kindly booked a room for me.
I am looking forward to seeing the whole family and to congratulating Daniel in person. Please let me know if there is anything I can bring.
Letter 3:

We would love to come to your barbecue. The invitation says Sunday, July 14, but Tom thought you had mentioned the Saturday; could you please confirm the date so that we can plan the rest of the weekend? Either way, we will bring a salad and a pie.
Letter 4:

Thank you for inviting me to the party in honor of Helen's retirement. I am delighted to accept.
It was very kind of you to offer me a lift, but I will be coming straight from a meeting across town, so I will drive myself and meet you there at seven. I look forward to seeing you there.
)TXT");
    out << templateText(QStringLiteral("Event..."), {M::Sentences}, R"TXT(
Sentences

1. Express your pleasure at being invited and accept the invitation.

We are delighted to accept your invitation to Sarah's graduation.
Thank you for inviting us to your wedding; we will be there.
I would be honored to attend the christening of your son, and I thank you for asking me.
We are so pleased to be included in your anniversary celebration.
Thank you for your kind invitation to the reception on June 9.
I am happy to accept your invitation to Paul's fortieth birthday party.
We will gladly join you for your parents' fiftieth anniversary.
What a lovely surprise to be invited to the wedding! We will certainly be there.
Of course we will come to the housewarming party.
I accept with great pleasure your invitation to the reception.
Nothing could keep us away from Emily's graduation party.
Thank you for remembering us; we will be delighted to come.

2. Confirm detailes regarding travel, time, place, and accommodations.

Our flight lands in Your_City at 6:40 p.m. on Friday.
We will drive up on Saturday morning and should arrive by noon.
I have reserved a room at the XX Inn for two nights, Friday and Saturday.
Thank you for offering to meet us at the station; we will call you from the train.
~~~
We will take the train that reaches Your_City at 3:15 p.m.
Please do not go to any trouble about a place for us to stay.
We will also need directions from the highway to the church, as we have never been there before.
I understand the service begins at 2:00 p.m. in the chapel.
We plan to rent a car at the Your_City airport.
My sister will drive us from the church to the reception after the ceremony.
We will stay with friends nearby and can easily get to you.

3. Express your expectations for the event.

We look forward to sharing this happy day with you.
It will be wonderful to see the whole family together again after so many years.
I cannot wait to hear the toasts and see the dancing.
We are looking forward to meeting your new son-in-law.
It will be a joy to watch Sarah receive her diploma.
We hope to have time for a good long talk with you both after the reception.
I know it will be a day that none of us will ever forget.
We are eager to see your new home and the garden you have told us so much about.
It will be a pleasure to celebrate with old friends.
We are sure it will be a truly beautiful ceremony.
We look forward to a delightful evening of good food and good company.
)TXT");
    out << templateText(QStringLiteral("Event..."), {M::Phrases}, R"TXT(
Phrases

1. Express your pleasure at being invited and accept the invitation.

Count us in for
How thoughtful
I am glad to celebrate
I am happy to accept
I would be honored
I would love to attend
It will be an honor to
Kind of you to invite
Nothing could keep us away
Of course we will come
Thank you for including us
Thank you for inviting us
Thanks for remembering us
We accept with pleasure
We are delighted to accept
We gladly accept
We were thrilled to receive
We will be there
We will join you
We would not miss
~~~
What a lovely surprise
Your kind invitation to

2. Confirm detailes regarding travel, time, place, and accommodations.

A lift would help
Directions to
I have reserved a room at
Is there a hotel near
My brother will drive us
Our flight arrives at
Our train arrives at
Please do not fuss
Please let us know if
Please send us a map
Thank you for offering to
The ceremony begins at
We can make our own way
We plan to rent a car
We will arrive by noon
We will bring the children
We will drive up on
We will leave on Sunday
~~~
We will stay with old friends
We will take the train

3. Express your expectations for the event.

A day to remember
A delightful evening
A joy to watch
Best wishes until then
Good to catch up
I am sure the couple will
I cannot wait to hear
I know it will be
It will be a pleasure to
It will be wonderful to see
Such a joyful occasion
Until the big day
We are eager to see
We are sure it will be
We hope the weather holds
We hope to have time for
We look forward to
We look forward to sharing
With love to all of you
)TXT");
    out << templateText(QStringLiteral("Formal invitation..."), {M::Letters}, R"TXT(
Accept a formal invitation to a social event.

Letter 1:

Mr. and Mrs. XX accept with pleasure the kind invitation of Doctor and Mrs. X to brunch on Sunday, the twelfth of August, at eleven o'clock, at Your Country Club, Your_City. Mr. and Mrs. XX regret that they must leave at one o'clock.

Letter 2:

Mr. XX accepts with pleasure the invitation of the Board of Trustees of the Your_City Children's Hospital to the Charity Ball on Saturday, the ninth of November, at eight o'clock.

Letter 3:

Ms. XX accepts with pleasure the kind invitation of Mr. X to the benefit luncheon for the Your_City Library on Thursday, the fourth of April, at one o'clock. She regrets that she must leave before the presentation of the awards.

Letter 4:

Mr. and Mrs. XX accept with pleasure the invitation of Mr. and Mrs. X to the celebration of the graduation of their daughter, YY, on Saturday, the first of June, at four o'clock, at (address), Your_City.

Letter 5:

Mr. XX accepts with pleasure the kind invitation of Mr. and Mrs. X to the reception on Friday, the sixth of September, at seven o'clock. He regrets that Mrs. XX will be unable to attend owing to a prior engagement.
)TXT");
    out << templateText(QStringLiteral("Formal invitation..."), {M::Sentences}, R"TXT(
Sentences

1. Announce your acceptance in the third person and acknowledge the kindness of your host or hostess. Then repeat the occasion, the date, the time, and the location exactly as they appear on the invitation you have received.

Mr. and Mrs. XX accept with pleasure the kind invitation of Mr. and Mrs. X to dinner on Saturday, the tenth of October, at eight o'clock, at (address), Your_City, State.

Dr. XX accepts with pleasure the kind invitation of Mr. and Mrs. X to a reception in honor of Mr. X on Friday, the third of May, at six o'clock, at the Your_City Hotel.

Miss X accepts with pleasure the kind invitation of Mr. and Mrs. Y to an evening of violin music on Sunday, the eighth of February, at half past seven.

Mr. and Mrs. XX accept with pleasure the kind invitation of Mr. and Mrs. X to the wedding of their daughter on Saturday, the twentieth of June, at three o'clock, at Saint Mark's Church, Your_City.

Mr. X accepts with pleasure the kind invitation of the Mayor of Your_City to the inauguration of the new City Hall on Monday, the first of March, at ten o'clock.

2. If necessary, send any regrets at the close of your acceptance.

Mr. and Mrs. XX regret that they must leave before ten o'clock owing to an early appointment the following morning.

Mr. X regrets that he will miss the dinner but will be pleased to join the guests for the dancing afterward.

Mrs. X regrets that her husband is away on business and will be unable to attend.

Dr. XX regrets that he must leave immediately after the ceremony and will miss the reception.

They regret that they will be unable to stay for the luncheon that follows.
)TXT");
    out << templateText(QStringLiteral("Formal invitation..."), {M::Phrases}, R"TXT(
Phrases

1. Announce that you accept the invitation.

accept with delight
accept with pleasure
accepts with pleasure
are delighted to accept
at eight o'clock
at half past six
at the residence of
at the Town Hall
in honor of
on Saturday, the
the gracious invitation
the kind invitation of
to a reception
to an evening of
to dinner on
to the Charity Ball
to the inauguration of
to the wedding of

2. If necessary, send any regrets at the close of your acceptance.

before the awards
cannot stay for
is away on business
owing to a prior
regret that they must leave
regret that they will miss
regrets that she must leave
will be unable to attend
will join the guests
)TXT");
    out << templateText(QStringLiteral("Gift..."), {M::Letters}, R"TXT(
Decline to accept a gift

Letter 1:

Thank you so much for the beautiful plant you sent to our office. It was a very kind thought, but our firm does not allow us to accept gifts from clients, so I am returning it to you with my sincere thanks. It has been a pleasure to work with you.
Letter 2:

I was touched to receive the lovely fountain pen you sent me after our meeting last week. It was a generous gesture, and I appreciate it very much.
Unfortunately, company policy does not permit me to accept gifts from suppliers, so I must return it to you. I hope you understand, and I look forward to working with you again.
Letter 3:

It was so kind of you to offer to look after the children while we were away. As it turns out, our holiday has been called off, so we will not need to take you up on your generous offer after all. Thank you again for thinking of us.
Letter 4:

Thank you for the tickets to Saturday's ball game. I know how hard they are to get, and I am grateful that you thought of me. However, our company limits the value of any gift we may accept to twenty-five dollars, so I am returning the tickets with thanks. I hope your family enjoys the game.
)TXT");
    out << templateText(QStringLiteral("Gift..."), {M::Sentences}, R"TXT(
Sentences

1. Thank the reader for his or her thoughtfulness, or compliment the reader on the kind gesture.

Thank you for the theater tickets; it was very thoughtful of you to think of me.
The crystal vase you sent is lovely, and I truly appreciate your kindness in choosing it for me.
Your offer of a weekend trip to the coast is extremely generous, and I am grateful that you thought of me.
I was touched to find your gift on my desk this morning when I came in to work.
What a handsome tie, and what a kind thought! It is exactly the color I like.
2. Give a brief reson for your refusal.

Unfortunately, company policy does not allow me to accept gifts of any kind.
As an employee of XX, I am not permitted to accept gifts from our customers.
I cannot accept such an expensive present from a student, however well meant, as it would not be fair to the rest of the class.
I would not feel right accepting a gift that my colleagues did not receive as well.
The rules of XX limit the gifts we may accept to items of little value, such as calendars or pens.
3. End on a positive note.
I hope you will understand, and I look forward to working with you again.

Your kindness means more to me than any gift could.
Please know that I value our friendship very much indeed.
It has been a pleasure to help you, and I wish you every success.
Thank you again for thinking of me; it was a lovely gesture.
)TXT");
    out << templateText(QStringLiteral("Gift..."), {M::Phrases}, R"TXT(
Phrases

1. Thank the reader for his or her thoughtfulness, or compliment the reader on the kind gesture.

How generous of you to offer us your cabin
I appreciate your kindness
I know how much thought went into choosing it
I was delighted to find your gift on my desk
I was moved by your thoughtful gift
I was touched by your generous offer
It is always a pleasure to do business with you
It was so kind of you to think of us
It was very thoughtful of you to remember me
Many thanks for your kind and generous thought
Thank you for the beautiful flowers you sent
Thank you for the lovely gift
Thank you for thinking of me at this time
The tickets you sent were a wonderful surprise
The vase you chose is truly beautiful
~~~
What a kind gesture
You have always been so generous to our family
Your generosity is appreciated
Your gift arrived this morning
Your kind offer to help us is much appreciated
Your note and gift made my day
2. Give a brief reson for your refusal.

Accepting it might be misunderstood
As a public employee, I am not allowed to accept gifts
As your child's teacher, I cannot accept
Because I was only doing my job
Gifts of this value must be declined
I am afraid I must return it to you
I am returning it with my sincere thanks
I am sure you will understand that
I cannot accept such an expensive gift
I hope you will not be offended if I decline
I would feel uncomfortable accepting it
~~~
It was a pleasure to help
It would not be fair to my coworkers
It would not be right for me to accept
Much as I would like to keep it
My employer has asked us to return all gifts
Our code of conduct does not allow
Our firm does not permit gifts from clients
Our plans have changed, so we will not need
Since the holiday has been called off
The company asks us to decline all gifts
The rules of our office prevent me from keeping it
The value of any gift is limited to
Under the terms of my contract
Unfortunately, company policy does not allow
We have a strict rule about gifts from suppliers
You do not owe me anything

3. End on a positive note.

I am grateful for your understanding
~~~
I hope to see you again shortly
I hope we will continue to work together
I hope you will understand my position
I look forward to our next meeting
I look forward to working with you again
I wish you every success in the future
It has been a pleasure to serve you
Let me know whenever I can help you again
Please accept my warmest thanks
Please know how much I value our friendship
Thank you again for thinking of me
Thank you once more for your kindness
We value your business and your friendship
With every good wish to you and your family
Your gesture made my week
Your kindness means more to me than any gift
Your thoughtfulness will not be forgotten
)TXT");
    out << templateText(QStringLiteral("Honorary..."), {M::Letters}, R"TXT(
Accept a request to serve in a honorary position
Letter 1:
Thank you for asking me to serve as honorary chairperson of this year's literacy campaign. I am pleased to accept, with the understanding that the position is in name only. As you know, my work keeps me traveling for much of the year, so I will not be able to attend meetings or take part in the daily work of the campaign. You are welcome to use my name on your letterhead and in your publicity, and I will be glad to sign the appeal letter that goes out in the autumn.
I wish you and your volunteers every success in the campaign, and I hope it reaches even more readers than last year.
Letter 2:
I am honored that the Board of Directors of the Children's Art Center has asked me to become an honorary member of the board. I accept with pleasure. I understand that the position carries no vote and no duties, and that I will not be expected to attend board meetings. I have long admired the center's classes for young people, and I am glad to lend my name to such a worthwhile cause in any way that may help.
Please give my best wishes to the board and staff for a most successful year.
Letter 3:
Thank you for inviting me to be an honorary member of the committee for the spring fund-raiser for the county animal shelter. I am happy to accept, although my schedule will not allow me to help with the planning or to appear at the event itself. I know how much the shelter does for the animals of our community, and I hope that my name will encourage others to give generously.
I wish you a very successful fund-raiser and a generous response from everyone you approach.
Letter 4:
I was delighted to learn that the committee has chosen me to serve as honorary grand marshal of the Your_City Harvest Festival. I accept the honor gladly. Since the position is honorary and I will not be riding in the parade, I would like us to agree in writing on how my name will be used in your advertising and programs. Could you please send me a short contract that sets out these terms at your earliest convenience?
I wish the Your_City Harvest Festival a record crowd and a truly wonderful day.
)TXT");
    {
        // The second write begins with the line break that ends the first.
        TemplateText t = templateText(QStringLiteral("Honorary..."), {M::Sentences}, R"TXT(
Sentences

1. Graciously express your willingness to serve.

I would be delighted to serve as honorary chairperson of your annual book fair. It is a cause that I have supported for many years.
Thank you for asking me to serve as an honorary member of the board; I accept with pleasure.
It is an honor to be invited to serve as honorary chairperson of the XX fund raiser, and I am glad to accept.
I am pleased to accept your invitation to become an honorary member of the XX Society.
I gladly accept the position of honorary grand marshal of this year's parade. I can think of no better way to celebrate the anniversary of our town.
I would be happy to lend my name to your campaign as honorary co-chair. I hope it will help you reach your goal.
Your invitation to serve as honorary patron of the choir is most flattering, and I accept.

2. Confirm that you understand that the position is honorary and requires no personal involvement from you.

As I understand it, the position is honorary and will not require me to attend meetings. I am grateful for your understanding on this point.
I am glad that the position calls for no personal appearance, as my schedule is already very full.
I understand that my part will be limited to the use of my name on your letterhead and programs.
Since the position is honorary, I assume that I will have no duties at the event itself.
I will be glad to take part in this one event, but I cannot commit myself to any further work at this time.
As we discussed, my name may be used in your publicity, but I will not be able to speak on your behalf.
~~~
Please let me know if you expect anything more of me than the use of my name. I want to keep each promise.

3. Express your interest in and support for the goals, activities, or aspirations of the organization asking you to serve.

I have long admired the work your volunteers do for the elderly in our community. The hot-meal program alone has changed many lives.
The XX Society has done a great deal to preserve the history of Your_City, and I am proud to be associated with it.
Your efforts to bring music into the schools deserve the support of every parent. I have seen for myself what a difference they make.
I share your belief that every child should have the chance to learn to read. Your tutors are doing wonderful work.
The new wing of the hospital will serve thousands of families, and I am glad to help in any way I can.
Your festival has become one of the highlights of the year for our whole region, and it brings visitors from far and wide.

4. Express a wish for the organization's future success.

I wish you every success in the coming year and look forward to hearing of your progress.
Please accept my best wishes for a successful campaign.
I am sure the fund raiser will be a great success, and I look forward to hearing the results.
May your organization continue to grow and to serve the community for many years to come.
I wish you and your members continued success in your important work.
I hope the festival draws record crowds this year and that the sun shines on it all.
With best wishes for the success of your project, I remain sincerely yours.
)TXT");
        t.runs[0].chop(2);
        t.runs[1].prepend(QStringLiteral("\r\n"));
        out << t;
    }
    out << templateText(QStringLiteral("Honorary..."), {M::Phrases}, R"TXT(
Phrases
1. Graciously express your willingness to serve.

Count me in as
How kind of you
I accept the honor
I accept with pleasure
I am delighted to join
I am flattered by your request
I am glad to accept your offer
I am happy to support
I am honored to be asked
I am pleased to accept
I am proud to be chosen
I gladly accept the position of
I welcome the chance to
I will gladly serve as
I will lend my name
I would be delighted to serve
It gives me great pleasure to
It is a privilege to serve
It would be an honor to
~~~
Of course I will serve
Thank you for asking me to
With pleasure I accept
You may add my name to
Your invitation flatters me

2. Confirm that you understand that the position is honorary and requires no personal involvement from you.

As I understand it
As we agreed by phone
Beyond the use of my name
For this one event only
I assume I will have no duties
I cannot do more
I understand there is no vote
I will not attend meetings
I will not be able to appear
I will sign the appeal letter
~~~
If you expect more
My name may be used on
My part will be limited to
My role will be in name only
My schedule does not allow
No appearance is needed
Only my name will appear
The position is honorary
Without any further duties

3. Express your interest in and support for the goals, activities, or aspirations of the organization asking you to serve.

Every child deserves
Few groups do as much
I am proud to be part of
I believe strongly in
I have long admired
I have seen for myself
I know how much you do for
~~~
I share your belief that
It is a cause I support
The community owes you
The history of our town
The new wing will serve
The shelter does so much
The work of your volunteers
Your campaign will help
Your cause is dear to me
Your efforts to bring music to
Your festival has become
Your members give so much
Your programs for young people
Your society has done much to
Your tutors are doing
Your work for the elderly

4. Express a wish for the organization's future success.

All the best for the future
~~~
Best wishes for a successful
Continued success in your work
Every good wish for
Good luck for your
Here's to many more years
I am confident that
I am sure it will be
I hope the event succeeds
I hope the festival draws
I hope you reach your goal
I look forward to hearing
I wish you a record year
I wish you every success
May the coming year bring
May your organization continue
My best wishes to all
My warmest wishes for
Please give my regards to
Success in all you do
With best wishes for
)TXT");
    out << templateText(QStringLiteral("Honor..."), {M::Letters}, R"TXT(
Accept an honor
Letter 1:
I was delighted to learn that the Your_City Chamber of Commerce has chosen me to receive this year's Community Service Award. It is a great honor to be recognized by my own neighbors for work that has given me so much pleasure. I will be glad to attend the awards ceremony at the Civic Center on Thursday, October 17, at 7:00 p.m., and my family will be with me. As you requested, I will send a brief biography for the program by the end of next week. Thank you again for this wonderful honor.
Letter 2:
Thank you for your letter telling me that I have been chosen to receive the Youth Leadership Award from the Rotary Club of Your_City. I am proud to accept it on behalf of all the young people who have worked with me at the youth center over the past seven years. I will attend the banquet on Friday, May 10, and I will be happy to say a few words of thanks, keeping my remarks to about five minutes. I enclose the photograph you asked for. Please convey my gratitude to the members of the selection committee.
Letter 3:
I am deeply honored to have been named Teacher of the Year by the Your_City School Board. Teaching has been my life's work for more than twenty years, and there is no recognition I could value more than one that comes from my own community. As you requested, I have enclosed a recent photograph and a brief biography for use in the newsletter and in the local press. Please thank the parents and students who nominated me; their kind words mean more to me than I can say.
Letter 4:
What wonderful news to learn that my composition, "Morning on the River," has been chosen as the best new work of this year's Spring Music Festival. I accept the honor with great pleasure and gratitude, and I thank the judges and XX for their kind comments.
I would be delighted to give a recital of my work at the closing concert on Sunday, April 28, as you suggest. I have enclosed biographies of myself and of the two musicians who will perform with me, and I will send the program as soon as it is final.
)TXT");
    out << templateText(QStringLiteral("Honor..."), {M::Sentences}, R"TXT(
Sentences
1. Accept the award warmly, naming the specific achievement or service that it recognizes.
I am honored and delighted to accept the award for Employee of the Year. I never expected to be singled out among so many hard-working colleagues.
Thank you for choosing me to receive this year's Leadership Award; I accept it with gratitude and pride.
It is a great pleasure to accept the Garden of the Year award on behalf of our whole street. Every one of our neighbors had a hand in planting it.
On behalf of everyone at XX, I am proud to accept your award for outstanding service to the community. Our staff have worked hard for this, and they will be thrilled.
I am thrilled to accept the Your_City Prize for Fiction, and I thank the judges for their generous words.
Being named Volunteer of the Year by XX College is an honor I will always treasure. The years I have spent helping at the college have been some of the happiest of my life.
2. If there is to be a ceremony, say that you will attend. Confirm the date, the time, and the location, and make clear what part you are expected to play in it.
I will be glad to attend the awards dinner at the Your_City Hotel on Friday, March 8, at 7:00 p.m. My niece will be with me.
I will be at the ceremony in the town hall at noon on Saturday and will say a few words of thanks.
As you asked, I will keep my acceptance speech to no more than five minutes. I will speak briefly about the volunteers who made the project possible.
My husband and I look forward to attending the luncheon in the Your_City Room on June 12.
I understand that I will be presented with the award just before the main address. I will be seated at the head table, as you suggested.
~~~
I am very sorry that I will be abroad on the date of the ceremony; my assistant will accept the award on my behalf.
Please let me know what time I should arrive and whether I will be expected to speak. I will gladly do whatever is most helpful.
3. Offer personal materials, such as photographs or a biography, if they are requested.
I have enclosed a brief biography and two recent photographs for your program. Please feel free to shorten the biography if space is limited.
I will send the completed questionnaire by the end of next week, along with a list of the projects I have worked on.
If you need more information for the press release, please do not hesitate to call me.
I would be happy to give an interview to the college newspaper at any time that suits you.
A list of my published works is attached, as you requested. I can also send copies of any of the books if that would be useful.
4. Close by expressing sincere appreciation for the honor.
Thank you again for this wonderful honor. I will remember this day for a long time.
I am deeply grateful to the committee for the confidence it has shown in my work.
Please convey my thanks to everyone who made this award possible for me.
This recognition means a great deal to me and to my family, and we are all grateful.
I will do my best to live up to the trust you have shown in me.
Receiving this honor from my own community makes it all the more special.
My heartfelt thanks go to you and to all the members of the committee.
)TXT");
    out << templateText(QStringLiteral("Honor..."), {M::Phrases}, R"TXT(
Phrases

1. Accept the award warmly, naming the specific achievement or service that it recognizes.
Being named
For my work with
For service to
I accept this honor
I accept with gratitude
I am delighted to accept
I am honored to accept
I am humbled by
I am proud to accept
I am thrilled to receive
I never expected
I was overjoyed to learn
In recognition of
It is a great pleasure to accept
It is a privilege to receive
It means a great deal to
On behalf of everyone at
Thank you for choosing me
What wonderful news
Your kind letter informing me
2. If there is to be a ceremony, say that you will attend. Confirm the date, the time, and the location, and make clear what part you are expected to play in it.
~~~
at the town hall
at the Your_City Hotel
I am sorry that I will be away
I look forward to the dinner
I understand that I will
I will arrive by
I will be at the ceremony
I will be glad to attend
I will be seated at
I will bring my parents
I will keep my speech short
I will say a few words
I would be happy to speak
in the main ballroom
Is there a dress code
My assistant will accept
My husband and I will attend
My remarks will be brief
on Friday evening at
Please let me know what time
Should I prepare a speech
~~~
Will I be expected to
3. Offer personal materials, such as photographs or a biography, if they are requested.
A list of my works is attached
A short history of
Any photographs you need
As you requested
Feel free to shorten
For the newsletter
For the press release
For your program
I can send copies of
I have attached
I have enclosed a biography
I will gladly supply
I will mail it by
I will send the questionnaire
I would be happy to give an interview
If you need more details
More information on request
My office will send
My resume is enclosed
Please call me if you need
Please let me know whether
~~~
Two recent photographs
4. Close by expressing sincere appreciation for the honor.
I am deeply grateful to
I am most grateful
I am truly grateful for
I cannot thank you enough
I hope to prove worthy of
I share this honor with
I will do my best to
I will remember this day
It is an honor I will treasure
My heartfelt thanks
My thanks to the committee
Once again, thank you
Please convey my thanks
Receiving this honor from
Thank you again for
Thank you for this honor
Thank you for your confidence
This recognition means
With gratitude to all
With sincere appreciation
You have made me very proud
)TXT");
    return out;
}
