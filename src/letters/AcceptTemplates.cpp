/*
 * Builds the catalogue list for one category by appending TemplateText entries, each made by
 * templateText from a title, a one-element mode list and a raw-string text. Entries go in a fixed
 * order: topic after topic, each topic as Letters, then Sentences, then Phrases, thirty-three
 * entries in all. Two entries need more than a plain call: the Honorary Sentences entry has its
 * runs edited after it is made, and the Job offer Phrases entry names a write mode. One
 * Resignation Phrases text is joined from three adjacent literals.
 */
#include "letters/TemplateCatalogue.h"

// The Accept category: for each of its eleven topics sample letters, writing
// steps with sample sentences, and the same steps with short phrase openers.
// Each text is held as written; "~~~" lines mark where one write ends and the
// next begins (see templateText). Placeholders such as XX and Your_City are
// left for the user to replace.
QList<TemplateText> acceptTemplates()
{
    using M = TemplateMode;
    // out starts empty and each << appends one entry in source order; nothing here sorts it, so
    // moving a call moves its entry in the returned list.
    QList<TemplateText> out;
    // A topic's three calls pass the same title, here "Appreciation...", and differ only in mode,
    // so changing a title means changing all three. Each raw literal opens with a line break,
    // because the text starts on the line after R"TXT(, and ends with the line break before )TXT".
    // This text has a title line, then four letters, each labelled "Letter n:" with a blank line
    // after it; letter 4 is one paragraph. With no ~~~ line it is a single write.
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
    // Four numbered steps, each a heading followed by sample sentences. The one ~~~ line sits
    // inside step 2 after its sixth sentence, so there are two writes: the first runs from
    // "Sentences" to "The new ordering form will be ready...", the second starts at "We will try
    // out your idea..." and holds all of steps 3 and 4. Moving or deleting that line changes where
    // the first write stops.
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
    // Short openers, one per line, under the same four step headings. Four ~~~ lines give five
    // writes: step 1 is cut after "Your fresh approach to", step 2 after "Starting on the first
    // of", step 3 after "Fewer errors will mean" and step 4 after "My personal thanks for". The
    // step 2 heading follows "Your suggestion concerning" with no blank line between them, so the
    // second write runs from "Your idea for improving" straight through that heading into step 2's
    // first phrases.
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
    // A title line, then four letters. Only "Letter 1:" has a blank line before it; the labels for
    // letters 2 to 4 follow the previous letter's last line directly, and each label has a blank
    // line after it. Letter 2 is one paragraph; letters 1, 3 and 4 have two. No ~~~ line, so one
    // write.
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
    // Three numbered steps of sample sentences. Headings 2 and 3 come right after the previous
    // step's last sentence with no blank line, while each heading has a blank line after it. Step
    // 3 ends with "Until then, please call me if there is anything you would like me to bring." No
    // ~~~ line, so one write.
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
    // Phrase openers under the three step headings. Two ~~~ lines give three writes: the first
    // ends with "Your invitation to visit" in step 1, the second runs from "Your kind invitation"
    // to "The meeting will take place" in step 2, and the third starts with "We will meet on" and
    // holds the rest. "Your_City office at" stands after a blank line and is followed directly by
    // heading 3, so both fall in the third write.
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
    // A title line and four letters; each "Letter n:" label has a blank line after it, and labels
    // 2 to 4 follow the previous letter's text directly. Letters 1 and 3 are single paragraphs;
    // letters 2 and 4 have several. No ~~~ line, so one write.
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
It was very kind of you to offer me a lift, but I will be coming straight from a meeting across town, so I will drive myself and be with you by seven. I look forward to seeing you all then.
)TXT");
    // Three numbered steps, each heading followed by a blank line. The single ~~~ line falls in
    // step 2 after its fourth sentence, "Thank you for offering to meet us at the station...", so
    // the first write covers step 1 and those four sentences, and the second begins with "We will
    // take the train that reaches Your_City at 3:15 p.m." and holds the rest of step 2 and all of
    // step 3.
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
    // Phrases under the same three headings as the Event sentences. Two ~~~ lines make three
    // writes: the first ends after "We would not miss" in step 1; the second runs from "What a
    // lovely surprise" through step 2 up to "We will leave on Sunday"; the third starts with "We
    // will stay with old friends" and holds the whole of step 3.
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
    // Five short letters in the third-person form, each a single paragraph with blank lines around
    // its "Letter n:" label. Besides XX and Your_City, the texts carry the placeholders X and YY,
    // "(address)" in letter 4, and "Your Country Club" in letter 1. No ~~~ line, so the whole text
    // is one write.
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
    // Two steps; step 1's heading is a long instruction paragraph. Every sample sentence is set
    // off from the next by a blank line, unlike most Sentences texts here, and X, Y and
    // "(address)" appear as placeholders alongside XX and Your_City. No ~~~ line, so one write.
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
    // Two steps of fragments. Many start in lower case ("at eight o'clock", "to dinner on",
    // "before the awards") and read as continuations rather than openers, so the capitalisation is
    // part of the text. No ~~~ line, so one write.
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
    // The title line of this entry reads "Decline to accept a gift". Four one- or two-paragraph
    // letters, each with a blank line after its "Letter n:" label; labels 2 to 4 follow the
    // previous letter directly. No ~~~ line, so one write.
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
    // Four letters with no blank lines at all: the title, each "Letter n:" label and each
    // paragraph sit on consecutive lines. Every letter has two paragraphs, the second a one-line
    // closing wish. No ~~~ line, so one write.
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
Please let me know if you expect anything more of me than the use of my name. I want us to agree on this.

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
I hope the festival draws record crowds this year and that the sun shines on you all.
With best wishes for the success of your project, I remain sincerely yours.
)TXT");
        // runs[0] holds the text up to the single ~~~ line in step 2, ending with "...I will not
        // be able to speak on your behalf."; chop(2) removes its last two characters. runs[1]
        // exists only because this text holds exactly one ~~~, and these edits must follow
        // templateText, which fills runs.
        t.runs[0].chop(2);
        // A carriage return and a line feed, two characters, balancing the two removed above, so
        // the combined length of the two runs is unchanged.
        t.runs[1].prepend(QStringLiteral("\r\n"));
        // Appended in the same place a plain call would be, so the Honorary entries keep the
        // Letters, Sentences, Phrases order; the enclosing braces end t's scope here.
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
    // Four letters with no blank lines: each label is followed directly by its text. Letters 1 to
    // 3 are single long paragraphs; letter 4 has two, and its quoted work title keeps its double
    // quotes inside the raw literal without escaping. No ~~~ line, so one write.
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
    // A title line and four letters, each "Letter n:" label followed by a blank line; letter 1 has
    // two paragraphs, the others one. No ~~~ line, so one write.
    out << templateText(QStringLiteral("Informal invitation..."), {M::Letters}, R"TXT(
Accept an informal invitation to a social event

Letter 1:

We were so proud to hear that Lucy will be honored at the school's awards banquet, and we would not miss it for the world. Thank you for inviting us; we will be there on Thursday at six o'clock.
As her godparents, we have watched her work hard all year, and we cannot wait to cheer her on. Please tell her how very proud we are of her.
Letter 2:

Thank you for inviting us to the club's spring dance on Saturday, April 20. We haven't been dancing in ages, and we would love to come. We will meet you at the door at eight, and the first dance is ours.
Letter 3:

A costume party sounds like such fun, and we are delighted to accept. John is already planning his pirate outfit, and I am still trying to decide between a witch and a queen. We will see you on the thirty-first at half past seven.
Letter 4:

Thank you for your kind invitation to dinner on Friday evening. We would be delighted to join you. Please let me know if I can bring anything; I would be happy to make a dessert or bring a bottle of wine. We look forward to a lovely evening with you both.
)TXT");
    out << templateText(QStringLiteral("Informal invitation..."), {M::Sentences}, R"TXT(
Sentences

1. Accept the invitation with pleasure, and confirm the date, the time, and the place so that there is no misunderstanding.
Thank you for inviting us to dinner; we will be at your house on Saturday at seven o'clock. Please let me know if I can bring anything.
I would love to come to the bridal shower for Karen on Sunday, May 5, at two o'clock. I have already found the perfect gift.
Lunch on Tuesday sounds wonderful, and I will meet you at the Garden Cafe at half past twelve. I will book a table by the window.
We are delighted to accept your invitation to Amy's piano recital at the Your_City Music School on Friday at 7:30 p.m. We will be sitting in the front row.
Of course we will join you at the opera on the twelfth; we will meet you in the lobby at a quarter to eight. We have not been to the opera for years.
Thank you for asking us to the wedding breakfast at the Your_City Inn on Saturday morning. We will be there at nine sharp.
I am happy to accept your invitation to lunch with XX next Wednesday at one o'clock. It will be good to meet her at last.
We will gladly come to your New Year's Eve dinner party, arriving at about eight. We will bring the champagne.
Count us in for the picnic at Your_City Park on Sunday afternoon at two. We will bring a blanket and the lemonade.
~~~
I can certainly make lunch on Thursday, so I will see you at your office at noon.
Dinner at the new Italian restaurant on Your_City Square next Friday sounds perfect. I will meet you there at seven.
We would be delighted to come for supper on Sunday evening at six.
Thank you for thinking of us; we will be there on the twenty-first at eight o'clock.
2. Express your anticipation of an enjoyable time.
We look forward to a delightful evening with you.
It will be wonderful to see everyone again, and the children are excited already.
I am sure we will have a lovely time, as we always do at your house.
We are looking forward to catching up on all your news.
I can hardly wait to hear Amy play; she has worked so hard.
It has been far too long since we last saw you both.
I know it will be a perfect start to the weekend after such a busy week.
We are so looking forward to it, and so is the rest of the family.
It will be fun to celebrate with Karen's friends and to help her open her presents.
I look forward to a good long talk over lunch about your trip to France.
We look forward to seeing you on Saturday, and we send our love.
)TXT");
    // Two ~~~ lines make three writes. The first comes after "It will be our pleasure to come" in
    // step 1; the second directly after the step 2 heading, so that heading ends the second write
    // and the third starts with a blank line before "A perfect start to the weekend".
    out << templateText(QStringLiteral("Informal invitation..."), {M::Phrases}, R"TXT(
Phrases

1. Accept the invitation with pleasure, and confirm the date, the time, and the place so that there is no misunderstanding.

at half past eleven
at seven o'clock
at your house on
Count us in for
Dinner on Friday sounds perfect
How kind of you to ask us
I am happy to accept
I can certainly make it
I will book a table for four
I will meet you at
I will see you at
I would be delighted to join you
I would not miss it
in the lobby at
It will be our pleasure to come
~~~
Lunch on Thursday sounds
Of course we will come
on Sunday afternoon
on Thursday evening
Please let me know if I can bring
Shall I bring a salad or dessert
Thank you for inviting us to
Thank you for thinking of us
We are delighted to accept
We gladly accept
We will arrive at around
We will be there on
We will gladly come
We would love to come
What a lovely idea for a party
2. Express your anticipation of an enjoyable time.
~~~

A perfect start to the weekend
I am sure we will have
I can hardly wait
I look forward to a good talk
It has been too long since
It will be a real treat for us
It will be great fun to
It will be wonderful to see
See you very soon, then
The children are so excited
Until Saturday evening
We always enjoy our evenings with
We are looking forward to
We are so looking forward
We look forward to
What fun it will be
With love from us both
)TXT");
    // A title line and four letters, with blank lines between all paragraphs and around each
    // "Letter n:" label. Dollar amounts, weekdays and dates are plain text inside the raw literal.
    // No ~~~ line, so one write.
    out << templateText(QStringLiteral("Job offer..."), {M::Letters}, R"TXT(
Accept a job offer

Letter 1:

Thank you for offering me the position of marketing representative with XX. I am delighted to accept, and I have signed and enclosed the contract as you asked. I was very impressed by everyone I met during my interviews, and I am sure that I will enjoy working with them.

I will attend the orientation session for new staff on Monday, September 9, at 8:30 a.m. I look forward to joining your team and to contributing to the success of the new product line. In the meantime, please do not hesitate to call me if you need further information.

Letter 2:

I am very pleased to accept your offer of the position of computer programmer in the software development department of XX. It is exactly the kind of work I had hoped to find, and I am grateful for the chance.

As we discussed on the telephone, my starting salary will be $58,000 a year, and I will begin work on Monday, March 3. I will report to Ms. Chen in the personnel office at nine o'clock that morning, bringing the documents listed in your letter.

Thank you for your confidence in me. I am eager to start work on the new billing system and to learn from such an experienced team. I will not let you down.

Letter 3:

Thank you for offering me the position of social worker at XX Hospital. I accept with great pleasure, and I am excited about the chance to work with your patients and their families. Your hospital has an excellent reputation, and I am proud to be joining its staff.

I will arrive in town on Thursday, June 12, and will be ready to start work on the following Monday. As requested, I have made an appointment for the required medical examination at the hospital clinic on Friday morning, and I will bring the results with me on Monday.

Please let me know if there is anything else I should complete before my first day. I look forward to meeting the rest of the staff and to beginning what I know will be rewarding work.

Letter 4:

I am happy to accept your offer of the position of civil engineer with XX at a salary of $72,000 a year, together with the health, dental, and pension benefits described in your letter. I have returned the signed forms in the enclosed envelope, along with a copy of my professional license.

I will report for my first day of work at your main office on Monday, October 6, at 8:00 a.m. Thank you for this opportunity; I am sure that I will find my work at XX both challenging and rewarding, and I look forward to working on the bridge project.
)TXT");
    // Four steps; step 1's heading has a blank line before it, and headings 2 to 4 follow the
    // previous step's last sentence directly, with no blank line after any heading. No ~~~ line,
    // so the whole text is one write.
    out << templateText(QStringLiteral("Job offer..."), {M::Sentences}, R"TXT(
Sentences

1. Express your pleasure in accepting the position, and show that you are confident you can do the job well.
I am delighted to accept your offer of the position of office manager with XX, and I am confident that my experience will serve the company well.
It is with great pleasure that I accept the post of assistant professor of chemistry on the faculty of Hillcrest College. Teaching young scientists is what I have always wanted to do, and I believe my research will add to the department's reputation.
Thank you for offering me a place in the product development group; I accept with enthusiasm and look forward to the challenge.
I am pleased to accept the position of Spanish teacher at the Your_City Language Centre, and I know I can help your students make rapid progress.
I gladly accept the position of sales representative for the northern region, where I already know many of the buyers.
I am happy to accept the position of assistant in the personnel office, and I am sure my training will prove useful from the first day.
I accept with pleasure your offer of the position of junior accountant with XX. My training in cost accounting should allow me to take on a full workload very quickly.
Your offer came as wonderful news, and I accept it without hesitation. I am certain that this is the right position for me.
I was thrilled to receive your call this morning, and I am writing to confirm that I accept the position. I can hardly wait to get started.
After giving your offer careful thought, I am pleased to accept it. I believe that my skills are a good match for the needs of your department.
I have every confidence that I can meet the goals we discussed at my interview. I will work hard to exceed them.
My years of experience in retail sales have prepared me well for this position, and I am eager to put that experience to work for you.
2. Confirm the details of your agreement, such as salary, starting date, and any special arrangements.
As we agreed, my starting salary will be $46,000 a year, with a review after six months. I also understand that I will be eligible for the company pension plan after one year.
I understand that I will receive a base salary of $30,000 plus a commission of eight percent on all sales. My car expenses will also be repaid.
I will begin work on Monday, August 4, as we discussed. If that date changes, I will let you know at once.
Thank you for agreeing to pay the cost of moving my family and our household goods. I will send you the estimates from the moving company next week.
I must give my present employer four weeks' notice, so I will be free to start on the first of next month. My manager has already agreed to this date.
I understand that I will spend the first two weeks in training at your head office, and that my travel and hotel costs will be paid.
As you suggested, I will work three days a week until the end of the school year and full time after that. This arrangement suits me perfectly.
3. If appropriate, indicate how you will make your next contact.
I will call you on Friday to arrange a time to complete the necessary forms. If Friday is not convenient, please leave a message with my secretary.
I will report to the personnel office at 8:30 a.m. on my first day, as your letter instructs.
Please let me know if there is anything I should read before I start. I would like to be as well prepared as possible.
I will telephone your assistant next week to confirm the arrangements for the move.
I will be in touch as soon as I have found a place to live. My wife and I will be visiting the area next weekend.
I will stop by your office on Tuesday afternoon to sign the contract and to pick up the employee handbook.
You can reach me at my present office until the end of the month.
I will send you my new address and telephone number as soon as I have them.
4. Reaffirm your interest or appreciation.
Thank you again for this wonderful opportunity. I will not disappoint you.
I am eager to begin work on the XX project and to meet the rest of the team.
I look forward to a long and rewarding career with XX.
Thank you for your confidence in me; I will do my best to justify it.
I am very excited about joining a company with such a fine reputation in the industry.
I appreciate the time you and your staff spent with me during the interviews. Everyone made me feel very welcome.
Working for XX has long been a goal of mine, and I am grateful for the chance.
)TXT");
    // Eight ~~~ lines cut the text into nine pieces: the "Phrases" title first, then each numbered
    // heading and each phrase list alternating, so heading 1 is the second piece and step 4's list
    // the ninth. Each marker has a blank line on at least one side within its piece. This is the
    // only call here that passes a fourth argument, TemplateText::Write::Pieces; every other call
    // passes three.
    out << templateText(QStringLiteral("Job offer..."), {M::Phrases}, R"TXT(
Phrases

~~~
1. Begin by expressing your pleasure in accepting the offer

~~~
After careful thought
as a member of your team
at the Your_City office
I accept with enthusiasm
I accept with pleasure
I accept without hesitation
I am confident that
I am delighted to accept
I am happy to accept
I am pleased to accept
I am sure my training will
I am writing to confirm that
I gladly accept the position of
I have every confidence that
I know I can help
I look forward to the challenge
I was thrilled to receive
in the sales department
It is exactly the work I wanted
It is with great pleasure that
My experience has prepared me
on the faculty of
Thank you for offering me
The position of
with your firm in
Your offer came as wonderful news

~~~
2. Confirm the relevant details.

~~~
a commission of
As we agreed
As you suggested
As your letter states
I have signed and returned
I must give my present employer
I understand that I will
I will be free to start
I will begin work on
I will bring the documents
I will work part time until
My starting salary will be
Thank you for agreeing to pay
The benefits will include
The contract is enclosed
the cost of moving
the medical examination
two weeks of training
with a review after

~~~
3. If appropriate, indicate how you will make your next contact.

~~~
at 8:30 a.m. on my first day
I will arrive on
I will be in touch
I will call you on
I will confirm by letter
I will contact the personnel office
I will e-mail you
I will report to
I will send you my new address
I will stop by your office
I will telephone your assistant
I will write again when
If you need to reach me
My new telephone number is
Next week I will visit
Please let me know if
to arrange a time
to complete the forms
to sign the contract
Until then, if you need anything
You can reach me at

~~~
4. Reaffirm your interest

~~~
Everyone made me feel welcome
I am eager to begin
I am grateful for the chance
I am proud to be joining
I am sure I will enjoy
I am very excited about
I appreciate the time you spent
I can hardly wait to start
I look forward to a long career
I look forward to meeting
I will do my best to
I will not disappoint you
It will be a privilege to
My family shares my excitement
Once again, thank you for
Thank you again for
Thank you for your confidence
With thanks and best wishes
Working for your company has been
)TXT", TemplateText::Write::Pieces);
    // A title line and four letters. Spacing varies and is kept as written: letter 1 has no blank
    // line after its label but one after its first paragraph; letter 2 has none; letters 3 and 4
    // have a blank line after the label. No ~~~ line, so one write.
    out << templateText(QStringLiteral("Resignation..."), {M::Letters}, R"TXT(
Accept a resignation

Letter 1:
I have received your letter of resignation from the position of administrative assistant, effective Friday, May 31. Although we are sorry to lose you, I accept your resignation and thank you for giving us such generous notice. It gives us time to find a replacement and allows you to train your successor.
In your six years with us you have kept this office running smoothly, and your good humor and efficiency have been appreciated by everyone. Please accept my best wishes for every success in the future, and do keep in touch.

Letter 2:
It was with real regret that I read your letter of resignation. Your designs have given our products a look that our customers recognize at once, and you will be greatly missed by all of us in the studio. I wish you the very best in your new position, and I hope you will come back and visit us often.
Letter 3:

I accept your resignation, effective at the end of this month, with sincere regret. Your work on the development of our new line of kitchen appliances has been outstanding, and much of its success is due to your ideas and determination. The team will miss your energy and your skill. We wish you well in the years ahead.
Letter 4:

I have received your letter telling us that you will be leaving the art department at the end of the month to join XX. I accept your resignation with regret.
Your illustrations and layouts have set a high standard for the whole department, and your colleagues have learned a great deal from you. Your work on the spring catalog was truly admired.
We are sorry to see you go, but we understand what an exciting opportunity this is. Everyone here joins me in wishing you every success with your new firm.
)TXT");
    // Three steps, each heading followed by a blank line. The single ~~~ line sits in step 2 after
    // its first sentence, "Your work in building up our sales in the western region...", so the
    // second write starts with "During your years with XX..." and holds the rest of step 2 and
    // step 3.
    out << templateText(QStringLiteral("Resignation..."), {M::Sentences}, R"TXT(
Sentences
1. Accept the resignation with dignity and courtesy, naming the position the employee holds and the date on which employment will end. Where appropriate, also thank the employee for giving proper notice of the decision to leave.

I have received your letter of resignation from the position of sales manager, effective June 30, and I accept it with regret.
It is with regret that I accept your resignation as head of the accounts department, to take effect at the end of next month.
Thank you for letting me know so far in advance that you will be leaving XX on the first of September. Your consideration will make the change much easier for all of us.
I accept your resignation from the post of office supervisor, and I understand that your last day with us will be Friday, March 14. Please see the personnel office before then to complete the necessary forms.
Your generous notice will give us time to find a replacement, and I thank you for it. We would be grateful for your help in training the new person.
We have received your letter and accept your resignation as warehouse manager, effective two weeks from today. We will arrange for you to hand over your duties to Mrs. Jonas.
As you requested, your resignation from the board of XX will take effect at the close of the annual meeting.
Although we are sorry to lose you, I accept your decision and wish you well in whatever you decide to do next.
2. Compliment the employee on some aspect of the service he or she rendered.

Your work in building up our sales in the western region has been outstanding. Sales there have doubled since you took charge.
~~~
During your years with XX, you have earned the respect of everyone who has worked with you.
The new filing system you designed will go on saving us time for years to come, and it has already been adopted by two other branches.
Our customers have often told me how much they appreciated your patience and good humor. Many of them came back to us because of you.
You have been a loyal and hard-working member of our staff, and we are grateful for your service.
Your careful management of the budget saved the company a great deal of money last year. The board has asked me to pass on its thanks.
Many of our younger employees owe their training and their confidence to you.
The success of the new product line is largely due to your efforts.
You have always set a fine example of courtesy and professionalism, and we hope your successor will follow it.
3. Wish the employee future success. If appropriate, express personal sentiments.

I wish you every success in your new position with XX.
Please accept my best wishes for a happy and healthy retirement. You have certainly earned it.
We will all miss you, and I hope you will keep in touch and let us know how you are doing.
You will be a great asset to XX, and I know you will do well there.
Good luck in your new career; you have our warmest wishes.
On a personal note, I have enjoyed working with you more than I can say.
I hope our paths will cross again before long, and that you will come and see us whenever you are in town.
Please remember that our door is always open to you, should you ever wish to return.
)TXT");
    out << templateText(QStringLiteral("Resignation..."), {M::Phrases}, R"TXT(
Phrases

1. Accept the resignation with dignity and courtesy, naming the position the employee holds and the date on which employment will end. Where appropriate, also thank the employee for giving proper notice of the decision to leave.

Although we are sorry to lose you
As you requested
effective at the end of the month
I accept your decision
I accept your resignation as
I have received your letter
I respect your decision to
I understand that you will be leaving
I was sorry to learn that
It is with regret that I accept
~~~
It was with sadness that I read
Please see the personnel office
Thank you for giving us time to
Thank you for telling me early
Thank you for your thoughtful notice
to take effect on
We accept with regret
We have received your letter
We will arrange a handover
With great regret I accept
Your decision to retire
Your departure at the end of
Your generous notice will allow us
your last day with us will be
Your letter came as a surprise
Your recent letter
Your resignation as sales manager
2. Compliment the employee on some aspect of the service he or she rendered.
~~~

It has been a pleasure
Many of our employees owe
No one has worked harder than you
Our customers often tell me
Thanks to your efforts
The project's success is due to
The results speak for themselves
The standards you have set
The system you designed
We have all learned from you
You have always set a fine example
You have been a credit to
You have been a loyal member of
You have earned the respect of
You have kept this office running
You have made a real difference
~~~
You leave behind a fine record
Your careful management of
Your colleagues will miss
Your contribution to the company
Your dedication to
Your good humor and efficiency
Your ideas have helped us
Your leadership of the team
Your skill and patience
Your work has been outstanding
Your years of faithful service
3. Wish the employee future success. If appropriate, express personal sentiments.

All of us wish you well
Best wishes for a happy retirement
Congratulations on your new position
Do come and see us
Every good wish for the future
~~~
Good luck and best wishes
Good luck in your new career
I have enjoyed working with you
I hope our paths will cross again
I hope you will keep in touch
I know you will do well
I wish you every success in
May your new venture prosper
On a personal note
Our door is always open
Our warmest wishes go with you
Please accept my best wishes
Please stay in touch
Take with you our thanks
We will all miss you
We will follow your career
You will be a great asset to
)TXT" "\xC2\xA0" R"TXT(Your new employer is fortunate to have you
)TXT");
    // A title line and five letters. The single ~~~ line follows letter 2 and comes before a blank
    // line and "Letter 3:", so the first write holds letters 1 and 2 and the second holds letters
    // 3 to 5, starting with a blank line. Letter 4 is one paragraph; the others have two to four.
    out << templateText(QStringLiteral("To perform..."), {M::Letters}, R"TXT(
Accept an invitation to speak or perform

Letter 1:

Thank you for inviting me to speak to the members and friends of the XX Foundation on the history of the river trade in Your_City. I am delighted to accept, and I have noted the date and time: Thursday, November 7, at 7:30 p.m., in the foundation's library. The subject is one I have studied for many years, and I am always glad of the chance to share it.
I plan to drive to Your_City that afternoon and should arrive by five o'clock, which will give me time to set up before the doors open. For the talk I will need a projector for slides, a screen, and a microphone, as my voice does not carry well in a large room.
It would help me to know a little more about the audience. How many people do you expect, and are most of them members with a good knowledge of local history, or newcomers to the subject? I would also like to know whether you would prefer to have questions at the end or during the talk, and whether anyone will be introducing me.
It was kind of you to offer me a room at a hotel for the night, but I have family in town and will stay with them. I look forward to meeting you and your members, and to a pleasant evening of history and conversation.

Letter 2:

I am pleased to accept your invitation to speak at the regional conference of the Society of Hospital Administrators in Your_City on Saturday, April 12. As you suggested, my talk will be on the planning of small clinics, and it will last about forty-five minutes, followed by fifteen minutes for questions from the floor.
I will need a computer and projector for my presentation, as well as a lectern with a light. I will bring my own slides on a memory stick and a spare copy on paper, in case of any technical problems.
I will fly into Your_City on Friday evening and will take a taxi from the airport to the conference hotel. Please let me know at what time you would like me to be at the hall on Saturday morning, and whether I should ask for you at the registration desk.
~~~

Letter 3:

Thank you for asking me to speak at the Women in Business conference at XX Hall on Wednesday, June 18. I am honored to accept, and I will gladly speak on starting a business from home, as you proposed. It is a subject close to my heart, since I ran my own firm from my kitchen table for five years.
For my talk I will need a microphone, a projector, and a flip chart with markers. I will also bring copies of a short handout for the audience, if you will let me know how many people to expect.
The honorarium of $400 that you mention is generous, and I accept it with thanks. I look forward to taking part in what promises to be a lively and worthwhile day for everyone who attends it.

Letter 4:

I am happy to accept your invitation to give a short talk at the Your_City teachers' conference on Tuesday, March 4, at 10:00 a.m. My needs are modest: a glass of water and a microphone, and I will keep my remarks to the twenty minutes you have allowed. I will send you a short outline next week for the printed program.

Letter 5:

I am delighted to accept your invitation to give the keynote address at the annual dinner of the Your_City Literature Club on Friday, October 10, at the XX Centre. I will speak on "The River House," the novel your members have been reading this season, and on how it came to be written. I will also be happy to sign copies after dinner.
I will need a lectern and a microphone but no other equipment. My fee for an address of this kind is $250, plus travel costs from Your_City; please let me know if this is acceptable to the club. I look forward to an enjoyable evening with your members.
)TXT");
    out << templateText(QStringLiteral("To perform..."), {M::Sentences}, R"TXT(
Sentences

1. Express your pleasure in accepting the invitation. Where necessary, restate the date, time, and location.

I am delighted to accept your invitation to speak at your annual meeting on May 16, and I thank you for thinking of me.
Thank you for asking me to sing at the spring concert; I accept with great pleasure.
Our string quartet would be happy to play at the opening of the new library on Sunday, June 1.
The members of our dance company are thrilled to accept your invitation to perform at the festival on the evening of July 4.
I would be honored to serve as a judge at the county fair's baking contest on August 23.
Thank you for inviting me to exhibit my paintings at the gallery during the month of October. It will be my first exhibition in this part of the country.
I am pleased to accept your invitation to address the graduating class on Saturday, May 31, at 10:00 a.m.
It will be a pleasure to speak to the members of the XX Society at their dinner on March 12.
I accept with pleasure your invitation to give the opening lecture of the series at XX University.
My employer, XX, has given me permission to accept your invitation to speak at the trade fair.
The choir is happy to accept your invitation to sing carols in the town square on December 20.
I would be glad to play the organ at your wedding at Saint Paul's Church at two o'clock.
As requested, I will speak for about thirty minutes at the luncheon at noon in the Oak Room, leaving time for questions.
~~~
I am happy to accept your invitation to judge the poetry competition at the Your_City Library.
Our folk dance group will gladly perform at the international evening on Friday at eight.
I accept your invitation to give a cooking demonstration at the home show on April 5. I will prepare three quick dishes for spring.
Thank you for the honor of inviting me to open the new children's wing on Monday morning.

2. Confirm other specific details, including needs for special equipment.

I will need a projector, a screen, and a microphone, and I will bring my own laptop.
Please provide a grand piano that has been tuned within the last week.
Our dancers will need a wooden floor at least twenty feet square and a place to change.
A small table for my notes and a glass of water are all I will need.
I will bring my own sound equipment, but I will need two power outlets near the stage.
Could you please arrange for twelve easels to display the paintings and a table for the price lists?
The quartet will need four armless chairs and good lighting.
I will need about an hour before the performance to set up and tune.
Please let me know the exact size of the room so that I can plan my slides.
I would appreciate a lectern with a reading light, as the hall may be dark during the slides.
A cordless microphone would allow me to move around during the demonstration.
I will need a copy of the contest rules and the entry forms by the end of the month.
~~~
Please reserve two seats in the front row for my assistants.
I will send my handouts a week in advance so that copies can be made.
A rehearsal on the afternoon of the concert would be very helpful.
Please confirm that a stove and a work table will be available.

3. Inquire about the makeup, interests, and attitudes of the audience.

How many people do you expect to attend, and how large is the hall?
Will the audience be mostly members or the general public?
Could you tell me something about the interests of your members?
Are there any subjects that I should avoid, or any that I should be sure to cover?
What age group should I expect, so that I can choose suitable examples?
Will there be children in the audience, and if so, how old will they be?
Have your members heard a talk on this subject before?
Would the audience prefer a formal lecture or an informal discussion?
Are there any particular questions that your members would like me to address?

4. If appropriate, discuss your fee.

My fee for a lecture of this kind is $300.
I will be happy to waive my fee, as this is a charity event.
The honorarium you mention is very generous, and I accept it with thanks.
Our fee for an evening performance is $500, payable on the night.
I would ask only that my travel expenses be covered, since your budget is small.
Please send the check to my agent, XX, who handles my bookings.
~~~
I will send you an invoice after the event, and payment within thirty days will be fine.

5. Confirm travel detailes such as itinerary or hausing arrangements.
I will arrive by train at 4:15 p.m. and will take a taxi to the hall.

I plan to drive and will need a parking space near the stage door.
Thank you for reserving a room for me at the XX Inn.
I will stay with friends in Your_City, so I will not need a hotel room.
My flight arrives at six o'clock; would someone be able to meet me at the airport?
The company will travel by bus and will need parking for one coach.
I will need a room for two nights, as I must leave early on Sunday.
Please send me directions from the highway and a map of the campus.
I will keep my receipts for travel and meals, as you suggested.
I will leave straight after the performance, as I have another engagement the next day.

6. Express your expectations for the event.

I look forward to meeting you and your members.
I am sure it will be a memorable evening for all of us.
We are all looking forward to performing for such an appreciative audience.
I hope the festival is a great success and that the weather is kind to you.
It will be a pleasure to be part of such a worthwhile event.
I look forward to an interesting discussion after the talk.
I hope my talk will be both useful and enjoyable.
Thank you again for thinking of me, and please thank XX for recommending me.
)TXT");
    out << templateText(QStringLiteral("To perform..."), {M::Phrases}, R"TXT(
Phrases

1. Express your pleasure in accepting the invitation. Where necessary, restate the date, time, and location.

As requested, I will speak
at ten in the morning
at the opening ceremony
at the town square
during the luncheon
for about thirty minutes
I accept with great pleasure
I accept with pleasure
I am delighted to accept
I am flattered to be asked
I am happy to judge
I am pleased to accept
I would be glad to play
I would be honored to serve as
in the main auditorium
It is a privilege to
It will be a pleasure to
My employer has agreed to let me
on Saturday, May 31, at
Our group will gladly perform
Our quartet would be happy to
~~~
Thank you for asking me to
Thank you for inviting me to
Thank you for the honor of
The choir is happy to
to address the graduating class
to exhibit my paintings
to give the opening lecture
to perform at the festival
to sing at the spring concert
to speak at your annual meeting
We are thrilled to accept
We gladly accept your invitation
2. Confirm other specific details, including needs for special equipment.

a copy of the contest rules
A cordless microphone would
a glass of water
a lectern with a reading light
a place to change before the show
A rehearsal on the afternoon of
a screen and a microphone
~~~
A small table for my notes
a stove and work table
a table for the price lists
a wooden floor for dancing
about an hour to set up
Could you please arrange for
easels for the paintings
four armless chairs
good lighting on the stage
I will bring my own equipment
I will bring my own laptop
I will need a flip chart and markers
I will need a projector
I will send my handouts
Is there a sound system
Our dancers will need
Please confirm that
Please let me know the size of
Please provide a piano
Please reserve two seats
space for the audience to see
The quartet will need
The room should be dark enough
two power outlets near the stage
~~~
Will a technician be present
3. Inquire about the makeup, interests, and attitudes of the audience.

Are most of them experts in the field
Are there any subjects to avoid
Are there particular questions
Could you tell me about
Does the audience expect humor
Have your members heard
How familiar are they with
How large is the hall
How many people do you expect
Is this a formal occasion
What age group should I expect
What do your members hope to learn
What is the dress code
Who else will be speaking
Will the audience be mostly
Will the local press be present
Will the talk be recorded
Will there be children
~~~
Will there be time for questions
Would the audience prefer
4. If appropriate, discuss your fee.

I will be happy to waive my fee
I will send an invoice
My fee for a lecture is
my travel expenses only
My usual fee for a performance is
Our fee for an evening is
payable on the night
Please send the check to
plus travel costs from my home
The honorarium you mention
There will be no charge for the school
5. Confirm travel detailes such as itinerary or hausing arrangements.
a map of the campus and parking
a parking space near the door
Could someone meet me at
I must leave early on Sunday
I plan to drive
I will arrive by train at
~~~
I will keep my receipts
I will leave straight after
I will need a room for
I will not need a hotel room
I will stay with friends
I will take a taxi from
Is there a hotel nearby
My flight arrives at
my travel and my meals
parking for one coach
Please send me directions
Thank you for reserving a room
The company will travel by bus
We will arrive the day before
6. Express your expectations for the event.

a memorable evening for everyone
a pleasant evening of music
a worthwhile event for the community
an evening to remember
I am honored to be included
I am looking forward to it
I am sure it will be
~~~
I expect a lively evening
I hope my talk will be useful
I hope the festival is
I hope the weather is kind
I hope to meet many of your members
I know it will be a success
I look forward to meeting
I look forward to seeing
I look forward to the discussion
It promises to be
It should be a wonderful day
It will be a pleasure to take part
Our members are eager to
Please give my regards to
Please thank your committee for
such an appreciative audience
Thank you again for
Until then, with many thanks
We are excited about
We hope to see you there
We look forward to performing
We will do our best to
With best wishes for
)TXT");
    // Returns all thirty-three entries in append order; the list is built anew from the literals
    // on every call.
    return out;
}
