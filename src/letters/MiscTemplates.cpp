/*
 * Returns twenty-three TemplateText entries, each made by templateText from a title, a set of
 * TemplateMode values and a raw string delimited by T, so each text starts and ends with a line
 * break. The encouragement, gift and recommendation categories give one entry per mode, nine in
 * all, and each of them lists exactly one mode. The seven business categories give two entries
 * each: the sample letter under Letters, and one key-phrase text listed under both Sentences and
 * Phrases. Per mode the count comes to ten, three personal entries plus seven business ones.
 * Entries of one category share their title string exactly as written, and the list keeps category
 * order.
 */
#include "letters/TemplateCatalogue.h"

// Encouragement, gift and recommendation letters (letters, sentences,
// phrases) and seven business letters (an example letter and one key-phrase
// text shown for both Sentences and Phrases). "~~~" lines split a long text
// into its writes.

QList<TemplateText> miscTemplates()
{
    return {
        templateText(QStringLiteral("Write a letter of encouragement"), {TemplateMode::Letters}, R"T(
Write a letter of encouragement/Motivation

Letter 1:

The deadline for our spring fund-raising drive is only ten days away, and I am happy to report that we have already raised eighty-five percent of our goal. That is a wonderful achievement, and every one of you has contributed to it. Now is the time for one final effort. If each chairperson makes just a few more calls this week, I am confident that we will reach our target for the XX building fund, and perhaps even pass it.

Letter 2:

Our annual telethon for the children's hospital goes on the air a week from Saturday, and we still have twelve open slots on the telephone schedule. Last year our volunteers took more than four thousand pledges, and we would like to do even better this time. If you can give us two or three hours on the day, please call the volunteer office and choose the shift that suits you. It is a long day, but it is also great fun, and every single call makes a real difference.

Letter 3:

As you know, the trainer from XX who has been teaching us to operate the new presses will leave at the end of this month. Anyone who has not yet been certified should sign up for one of the remaining sessions as soon as they can. After the trainer leaves, only certified operators will be allowed to run the new equipment. I know how busy everyone is, but this is an investment in your own skills that will pay off for years.

Letter 4:

The next three weeks will be among the most important in the history of this division. To meet our commitment to the customer, the new billing system must be completed and fully tested by June 30th. I know that many of you have already worked long hours on this project, and I am grateful for it.
I am asking each of you for your full commitment to the goal. Please plan your holidays around the deadline where you can, let your supervisor know at once if anything stands in your way, and do not hesitate to ask for help. If we pull together, I am certain that we can do it.
Thank you for everything you are doing for the company.

Letter 5:

The XX 500 printer is about to ship, and I want to thank every member of the team for the long hours you have put in over the past months. Your designs, your testing and your patience when things went wrong have given us a product that we can all be proud of.
Once the first units have shipped next Friday, each of you will be given three extra days off, to be taken before the end of the summer. You have earned them, and I hope you will enjoy them. Please accept my thanks and warmest congratulations.
)T"),
        templateText(QStringLiteral("Write a letter of encouragement"), {TemplateMode::Sentences}, R"T(
Sentences

1. Mention the situation for which your reader needs encouragement or motivation.

Our fund drive for the new XX community center ends on Friday, and we are still about four thousand dollars short of our goal.
The annual company party is only three weeks away, and so far fewer than half of the departments have sent in their replies.
The proposal for the Your_City transit contract must be delivered by noon on the 15th of May, and several of its sections are still unfinished.
Beginning next Monday, safety goggles must be worn at all times on the shop floor, as the new regulations require.
The closing date for the XX essay contest is April 30, and we would love to see an entry from every senior class in the district.

2. Give encouragement, suggestions or instructions about the situation and offer help if appropriate

You have all worked hard, and one more round of calls to past donors should be enough to close the gap. Please let me know if you need more pledge cards.
Please ask your staff to sign up by the end of next week. If you need help with the arrangements for your department, call me at any time at all.
I know that everyone is working long hours already. If your section needs an extra pair of hands, let me know and I will find someone to help.
The new goggles are lighter and more comfortable than the old ones, and you can pick up a pair from your supervisor. If they do not fit well, ask for another size.
Encourage your students to write about something that matters to them. The rules and entry forms are available from XX, and I will be glad to answer any questions.

3. Close on a positive note

I am sure that with one last push we will reach our goal, and the center will open its doors on time next spring.
It promises to be the best party we have ever had, and I look forward to seeing every one of you there.
With your effort and skill, I am confident that we will submit a proposal to be proud of.
Thank you for helping us to keep our workplace one of the safest in the whole industry, year after year.
I look forward to reading the entries and to meeting all of the winners at the awards dinner in June.
)T"),
        templateText(QStringLiteral("Write a letter of encouragement"), {TemplateMode::Phrases}, R"T(
Phrases

1. Mention the situation for which your reader needs encouragement or motivation.

A difficult time
A new challenge
An important deadline
As the deadline approaches
Closing date for entries
Facing a heavy workload
Final stage of the campaign
Just a few days left
Less than a month away
New safety rules
Only one week remains
Our goal is within reach
Still short of our target
The big day is coming
The drive ends soon
The last push
Time is running short
We are almost there
We need volunteers
With the end in sight

~~~
2. Give encouragement, suggestions or instructions about the situation and offer help if appropriate

A few more calls
Ask your supervisor
Call me at any time
Do not give up now
Don't hesitate to ask
Every effort counts
Extra hands are available
Here is what you can do
I know you can do it
If you need help
Keep going, you are nearly there
Let me know how I can help
~~~
One step at a time
Plan ahead for the busy days
Please sign up by Friday
Remember why it matters
Share the load with others
Sign up today
Take a short break
The rules are simple
Work together as one team
You have done so well
You have what it takes
Your efforts are appreciated
Your experience will help

~~~
3. Close on a positive note

A bright future ahead
All the best
Best of luck
Confident of success
Good luck to all of you
I believe in you
I know you will succeed
It will be worth it
Keep up the good work
Look forward to the results
Many thanks in advance
Nothing can stop us now
Proud of all of you
Success is near
Thank you for your effort
The finish line is in sight
Together we can do it
We are counting on you
We will get there
With every good wish
You can make it happen
You will make us proud
)T"),
        templateText(QStringLiteral("Write a letter to accompany a gift"), {TemplateMode::Letters}, R"T(
Write a letter to accompany a gift

Letter 1:

Happy birthday, Grandma! I know this first birthday without Grandpa will not be easy, so I wanted to send you something that will keep growing. The amaryllis bulb in this box should bloom in about six weeks. Every time you look at it, I hope you will think of how much we all love you.

Letter 2:

Congratulations on your promotion! Nobody deserves it more. I hope this little book of quotations from great leaders will bring you a smile, and perhaps an idea or two, as you settle into your new office.

Letter 3:

Welcome to your new house, little sister! I saw this wall hanging at a craft fair last month and knew right away that it belonged in your living room. I hope it helps to make the new place feel like home. I can't wait to come and visit you both.
)T"),
        templateText(QStringLiteral("Write a letter to accompany a gift"), {TemplateMode::Sentences}, R"T(
Sentences

1. Refer to the reason you are giving the gift

Congratulations on your graduation! We are so proud of you.
Now that you are settled in your new home, here is a small housewarming gift.
Twenty-five years of service is a remarkable record,.
Your performance last night was simply wonderful.
Happy birthday! I hope this year brings you everything you wish for.
I was sorry to hear that you have been ill, and I hope you are feeling better.
Your lecture gave us so much to think about.
This is a small token of our thanks for all your help this year.
We could not let your retirement pass without a little something.

~~~
2. Mention the gift

I hope you will find this pen useful in your new job.
This picture frame is waiting for a photo of your new front door.
Please accept this watch with the thanks of the whole department.
These flowers are a small thank-you for a lovely evening.
I think you will enjoy this author.
I have enclosed a gift certificate so that you can choose for yourself.
The basket of fruit comes with our best wishes for a quick recovery.
This small plant should brighten up your office.

3. Close with warm wishes

With warmest wishes for the years ahead.
We wish you every success in your new career.
May your new home be filled with happiness.
All the best to you and your family.
With love and best wishes for a wonderful birthday.
Get well soon; we miss you.
With our warmest regards and thanks.
)T"),
        templateText(QStringLiteral("Write a letter to accompany a gift"), {TemplateMode::Phrases}, R"T(
Phrases

1. Refer to the reason you are giving the gift

A token of our thanks
As you leave for college
Congratulations on your graduation
For your hard work
For your new home
Happy anniversary
Happy birthday
In honor of your promotion
In recognition of your service
Now that you have retired
On this special day
On your wedding day
Sorry to hear you are ill
Thank you for a lovely evening
To celebrate your success
To mark the occasion
To welcome the new baby
Twenty years of service
With thanks for your talk
You deserve a treat
Your wonderful performance

~~~
2. Mention the gift

A little something for you
A small gift
Accept this with our thanks
Chosen especially for you
Enclosed you will find
Flowers to brighten your day
For your collection
Hope it will be useful
Hope you will like it
I found this for you
I thought of you at once
It comes with love
Something to remember us by
Something you wanted
The perfect spot for it
This book is for you
This comes with our thanks
To keep you company
We hope you enjoy it
Your very own

~~~
3. Close with warm wishes

All good wishes
All our love
Best wishes always
Enjoy it
Every happiness
Fond wishes
Fondly yours
Get well soon
Good luck in the future
Lots of love
Many happy returns
May all your dreams come true
Warm regards
Warmest wishes
We are so proud of you
We miss you
Wishing you every success
With affection
With all our love
With best wishes
With love
Yours ever
)T"),
        templateText(QStringLiteral("Write a recommendatin"), {TemplateMode::Letters}, R"T(
Write a recommendatin or a reference about someone
Letter 1:

Dear Members of the Review Committee:

It is a pleasure to recommend XX for the position of regional sales director. For the past six years she has managed our branch office in Your_City, and during that time she has turned it into one of the most profitable offices in the company. I have worked closely with her throughout those years, first as her district manager and now as vice president of sales.
When XX took over the branch, its annual revenue was just under two million dollars. Last year it passed five million, and the branch led the region in new accounts for three years running. She hired and trained most of the present staff, and several of them have since been promoted to management positions of their own. She also introduced a customer follow-up program that has since been adopted by every branch in the company.
XX is an energetic and well-organized manager who sets high standards for herself and for her staff. I recommend her without reservation and would be glad to discuss her record with you in more detail. She will be a credit both to the new post and to the company as a whole.

Letter 2:

I am happy to recommend XX, who has worked under my supervision in the accounts payable department for the past four years. He is one of the most dependable employees I have known: he is punctual, accurate and calm under pressure, and he is always willing to help a colleague who has fallen behind. Two years ago he designed a new procedure for processing supplier invoices that has saved the company more than thirty thousand dollars every year since, and it is now used throughout the company's other offices as well. I am truly sorry to lose him, and I am sure that XX will be a most valuable addition to any organization.

Letter 3:

I have known XX for eleven years, first as a machine operator and for the last five years as production supervisor at our plant in Your_City.
He joined us straight out of school and worked his way up through the ranks, learning every job on the production floor along the way. Because of this, he understands the problems of his crew, and his crew respects him for it. His department has had the lowest staff turnover in the plant for four years in a row, and its safety record is the best in the company.
He thrives under pressure. When a major order had to be shipped three weeks early last spring, he reorganized the shifts, kept morale high and met the deadline without a single quality problem. Our customer wrote to thank us, and the order led to a three-year contract.
I recommend XX highly for any position that calls for practical experience, sound judgment and the ability to lead people. He has earned every step of his advancement, and I am confident that he will do the same wherever he goes next.

Letter 4:

CONFIDENTIAL: Recommendation for XX
TO: Office of Graduate Admissions, XX School of Design
FROM: XX, Associate Professor of Architecture
I am pleased to write in support of this candidate's application for admission to your graduate program in design. I have arranged my comments under four headings, which follow the order of the questions on your reference form.
Acquaintance with the candidate--I have known her for three years, as her instructor in two studio courses and as the faculty adviser of her senior project. During that time I have seen her at work almost every week, both in the studio and in the classroom.
Integrity--She is honest and fair in all her dealings. She gives credit to others readily and accepts criticism of her own work with good grace. When she discovered an error in a group project after it had been graded, she reported it herself.
Education--Her academic record is excellent. Her senior project, a design for a small community library, was chosen for the department's annual exhibition and later won a regional student award. Her drawing and model-making skills are well above those of most of her classmates.
Manner--She is friendly, poised and articulate, and she works well both on her own and as a member of a team. Younger students often come to her for advice, and she always finds the time to help them.
I recommend her to you with enthusiasm and without reservation. Please feel free to contact me if you need further information about XX or her work.
)T"),
        templateText(QStringLiteral("Write a recommendatin"), {TemplateMode::Sentences}, R"T(
Sentences

1. If you do not know who will read your letter, a general address such as To Whom It May Concern is perfectly acceptable. The subject line of the letter may also state that it is confidential.

TO: Personnel Director, XX Corporation
FROM: XX, Manager, Customer Service Department
DATE: September 14, 2027
RE: Confidential reference for XX
To Whom It May Concern:
Dear Members of the Selection Committee:
Subject: Letter of recommendation for XX
Re: XX, application for the position of office manager
Dear Sir or Madam:

2. Begin by saying you are pleased to write on the person's behalf. Then state how long you have known him or her, and in what capacity.

I am pleased to recommend Laura Bennett, who has worked for me as an administrative assistant for the past three years, and whose work I have come to value highly.
It is a pleasure to write this letter on behalf of XX, whom I have known both as a colleague and as a friend for more than ten years. We worked together at XX for most of that time.
I am delighted to have the opportunity to recommend XX for admission to your graduate program. I taught him in three courses and supervised his final thesis.
XX was a student in two of my advanced chemistry courses, and I also supervised her senior research project.
I have known XX since 2019, when he joined our engineering department as a junior designer, and I have been his immediate supervisor since he was promoted to project engineer.
As her direct supervisor for the last four years, I have had ample opportunity to observe her work, both in the office and with our clients.
I am happy to write in support of XX's application for the position of branch manager. She has been a member of my sales team for the past six years.
XX reported to me during his two years as a sales representative in our Your_City office, and I came to rely on his judgment and his good humor.
I have been the family physician of XX for many years and am pleased to provide this character reference.
I served with Maria Lopez on the board of the local library for over six years, three of them while she was chair, and I came to know her well.
It gives me great pleasure to recommend XX, who worked in our accounting department from 2021 to 2026, the last two years as assistant to the controller.
I first met XX when she volunteered at our shelter, and I have been impressed by her ever since. She now coordinates all of our volunteers.

~~~
3. Discuss the person's qualifications for the position.

XX is intelligent, hardworking and thoroughly reliable. She learns quickly and needs very little supervision.
His technical knowledge is excellent, and he has a rare ability to explain complicated ideas in simple terms, which has made him the person the whole department turns to with a difficult question.
XX consistently met or exceeded every goal that was set for her. In her second year she was named employee of the year.
She is an excellent organizer who can handle several projects at once without losing sight of the details. Her schedules are sensible, and she keeps to them.
During his time with us, he developed a new filing system that cut the time needed to locate records in half.
Her written and spoken English are both excellent, and she is fluent in Spanish and French, which has made her invaluable in dealing with our overseas customers.
He gets along well with people at every level, from the newest trainee to senior management. He is tactful, cheerful and a good listener.
XX has strong computer skills, including a thorough knowledge of spreadsheets and database software, and she designed the database that our department still uses today.
Our customers often asked for her by name, which says a great deal about the quality of her service.
He is honest and discreet, and he can be trusted with confidential information.
XX showed real leadership when she took charge of the department during her manager's long illness. Production rose during those months.
His attendance record is perfect, and he has never missed a deadline in the five years I have known him.
She completed her degree in the evenings while working full time, which shows her determination and her ability to manage her time.
She is creative and resourceful, and she is always looking for better ways to do things.
He is a natural teacher, and the new employees he trained have all become valuable members of the staff.
His work is always accurate, neat and finished on time, and he takes pride in doing every job well, however small.

4. If appropriate, give reasons for the termination of the individual's employment.

XX is leaving us only because we have closed our branch office in the area, and I very much regret losing him.
Her position was eliminated when the company was reorganized last year; it had nothing to do with her performance.
XX has decided to return to school full time to complete her degree in business administration.
He is leaving to move with his family to another part of the country.
XX resigned to accept a position that offers greater responsibility than we can offer at present.
Her contract ended when the project was completed, and we have no similar position available. We would welcome her back at any time.
XX left the company to care for a family member, and I would gladly hire him again if the opportunity arose.

~~~
5. Close with a clear statement of your recommendation and an offer of further help

I recommend XX without reservation. He has been an outstanding employee in every respect.
I am confident that she will be an asset to your organization, and I recommend her highly.
XX has my highest recommendation for this position.
If you would like more information, please do not hesitate to call me.
I would be happy to discuss XX's qualifications with you in more detail.
I am sure that he will do an excellent job for you, and I recommend him enthusiastically.
Please call me at any time if I can be of further help in your decision.
I recommend XX to you with great confidence and without any hesitation.
Without hesitation, I recommend him for the position of plant manager.
You will find XX a capable, loyal and hardworking employee.
I would not hesitate to hire her again, and I recommend her to you without reservation.
I will be glad to answer any questions you may have about XX's work.
She would be an excellent addition to your staff, and I wish her well.
Please feel free to contact me by telephone or by letter if you need further information.
I recommend this candidate most strongly for admission to your program.
XX has the skills and the character to succeed, and I recommend her with pleasure.
I can recommend him to you in the strongest possible terms.
)T"),
        templateText(QStringLiteral("Write a recommendatin"), {TemplateMode::Phrases}, R"T(
Phrases

1. If you do not know who will read your letter, a general address such as To Whom It May Concern is perfectly acceptable. The subject line of the letter may also state that it is confidential.
Confidential reference for XX
Dear Members of the Selection Committee
Dear Sir or Madam
Letter of recommendation for a position
Personal and confidential reference
Recommendation for XX
To Whom It May Concern

~~~
2. Begin by saying you are pleased to write on the person's behalf. Then state how long you have known him or her, and in what capacity.

As a colleague for many years now
As her direct supervisor since 2022
As his former teacher and adviser
Delighted to write on his behalf
First met her when she joined us
For the past five years she has
Glad to have the opportunity to recommend
Happy to recommend a former employee
Have known him since he joined us
Have worked closely with her for years
I am pleased to recommend
In my capacity as department head
It gives me great pleasure
It is a pleasure to recommend
Known her both professionally and personally
My personal assistant for three years
Pleased to write in support of
Reported directly to me for six years
Served on the board with him
Taught him in two advanced courses
Through our work together on projects
Worked under my supervision

Would like to recommend most warmly
~~~
3. Discuss the person's qualifications for the position.

A born leader of people
A natural teacher of new staff
A quick and willing learner
A real asset to the company
Able to work well under pressure
Accurate and thorough in her work
Always eager to take on new tasks
Always meets her deadlines
Careful with every detail
Consistently exceeded her sales goals
Creative and resourceful in solving problems
Dependable in every way
Devoted to her work and her team
Discreet with confidential matters
Excellent communication skills
Excellent judgment in difficult situations
Fluent in three foreign languages
Gets along well with everyone
Good sense of humor
Hardworking and conscientious
Highly motivated and ambitious
~~~
Honest and trustworthy in every way
Keeps a cool head in a crisis
Knows the business thoroughly
Loyal to the company and its customers
Needs very little supervision
Outstanding technical knowledge
Patient and tactful with customers
Perfect attendance record
Popular with customers and colleagues
Punctual and reliable at all times
Respected by her staff
Sets high standards for herself
Shows initiative and imagination
Skilled with computers and software
Strong organizational skills
Takes real pride in his work
Thinks clearly and logically
Trained all our new employees
Well liked by all who know her
Willing to work long hours
Works well alone or in a team

~~~
4. If appropriate, give reasons for the termination of the individual's employment.

Accepted a position with more responsibility
After the reorganization of our company
Because of a family move abroad
Decided to return to school
Due to budget cuts in the department
For personal reasons of his own
Has chosen to take early retirement
His contract came to an end
Left of his own accord
Left on the best of terms
Left to care for a family member
Moved to another city with her family
Not related to her performance
Position was eliminated
Project was completed
Resigned to start his own business
Seeking new challenges elsewhere
The whole department was closed
Through no fault of her own
To pursue further studies
We very much regret losing him
When our branch office closed
Would gladly rehire her at any time

~~~
5. Close with a clear statement of your recommendation and an offer of further help

A credit to any organization
An excellent addition to your staff
Feel free to contact me
For further information, please call
Glad to answer any questions
Happy to discuss her record
Has my full and unqualified support
I am confident that she will
I can recommend him highly
I recommend her without reservation
I strongly recommend him
If I can be of further help
In the strongest possible terms
Most highly recommended
~~~
Please call me at any time
Please do not hesitate to call me
Recommend her enthusiastically
Recommend him with confidence
She has my highest recommendation
Sure to succeed in the position
Will be an asset to your firm
With great pleasure and confidence
Without reservation
Without the slightest hesitation
Would hire her again
XX has my highest recommendation
You will not regret hiring him
)T"),
        templateText(QStringLiteral("Enquiries-Information"), {TemplateMode::Letters}, R"T(
Enquiries - Asking for Information

We write an enquiry when we want information from a company: a price list, a catalogue, details of a product or service, or an answer to a question. Keep the letter short, polite and clear, say where you heard about the company, and say exactly what you would like to receive.

Your own name and address go in the top right-hand corner of the page. The address of the company you are writing to goes on the left, a little lower, and the date goes directly under it. Leave a blank line between each part of the letter so that it is easy to read. 

An example letter

Your Name
27 Harbour Road
Brightwater, CA 94512 


Larkspur Garden Supplies
410 Meadow Lane
Fairview, OR 97301 
May 12, 2027 

Dear Sir or Madam, 

I saw your advertisement in the Herald last Sunday, and I would be grateful if you could send me a copy of your latest catalogue and price list. Could you also tell me whether it is possible to order your products online, and whether you deliver to business customers in this area? 

Yours faithfully, 

(Signature) 

Your Name

Office Manager

Greenleaf Landscaping Ltd. 
)T"),
        templateText(QStringLiteral("Enquiries-Information"), {TemplateMode::Sentences, TemplateMode::Phrases}, R"T(
Important Language to Remember

•  The Start: Dear Sir or Madam, 
•  Dear Sirs, (very formal: for a company when you do not know the name of anyone there)
•  Giving Reference: With reference to your advertisement in ... of ..., I am writing to ask
•  Regarding your advertisement in ..., I would like to
•  Requesting a Catalogue, Brochure, Etc.: Could you please send me a copy of ...? 
•  Requesting Further Information: I would also like to know whether ...
•  Could you also tell me ...? 
•  Signature: Yours faithfully, (very formal: use it with Dear Sir or Madam, when you don't know the reader's name) 
)T"),
        templateText(QStringLiteral("Responding to Enquiries"), {TemplateMode::Letters}, R"T(
Responding to Enquiries and Requests for Information

A prompt and helpful answer to an enquiry is often the first contact a customer has with your company, so it is worth taking care over it. Thank the writer, answer every question, offer any further help you can, and make it easy for the reader to buy from you.

Your company's address goes at the top, the customer's address below it on the left, then the date. If the enquiry gave a reference number, quote it so that the reply can be matched to it.

An example letter

Your Co. 
1200 Commerce Street
Riverton, OH 45601 

Ms. XX
Purchasing Manager
XX Ltd.
88 Elm Avenue
Lakeside, MI 49002 

June 3, 2027 

Dear Ms. XX, 

Thank you for your letter of May 28 and for your interest in our office furniture. 

We are pleased to enclose our latest brochure, which shows our complete range together with current prices. You can also buy any of our products online at www.example.com, where orders are delivered within four working days. 

If you have any further questions, please do not hesitate to contact me by phone or email. We look forward to welcoming you as a new customer. 

Yours sincerely, 

(Signature) 

Your Name
Sales Manager
Your Co. 
)T"),
        templateText(QStringLiteral("Responding to Enquiries"), {TemplateMode::Sentences, TemplateMode::Phrases}, R"T(
Important Language to Remember 

•  The Start: Dear Mr. ..., Dear Ms. ... (use Ms. for a woman unless she has asked to be addressed as Mrs. or Miss) 

•  Thanking the Potential Customer for His/Her Interest: Thank you for your letter of ... asking about ... / We were pleased to receive your enquiry about ... 

•  Providing Requested Materials: We are pleased to enclose ... / Please find enclosed our latest catalogue, with details of ... / We are sending you under separate cover ... 

•  Providing Additional Information: We would also like to inform you that ... / You may also be interested to know that ... 

•  Closing a Letter Hoping for Future Business: We look forward to hearing from you. / We hope to welcome you as a customer ... / Please do not hesitate to contact us. 

)T"),
        templateText(QStringLiteral("Orders"), {TemplateMode::Letters}, R"T(
Orders 

Example Letters

March 4, 2027

Mr. Paul Grant 
Sales Manager 

Oldfield Books 

Bristol, CT 06010 

Dear Mr. Grant: 

Please send us the following used books, cash on delivery. As you require, each order below names the title, the author, the edition, the quantity and the price.

(Your order here)  

Sincerely yours, 

(signature here)

Mary Lewis

Chief Librarian

NOTE: Initials such as ML/jt at the foot of a letter show who wrote the letter and, after a slash, who typed it up; the typist's initials are in lower case. 
)T"),
        templateText(QStringLiteral("Orders"), {TemplateMode::Sentences, TemplateMode::Phrases}, R"T(
Useful Key Phrases 

•  Please send us ... 

•  As advertised in your catalogue/brochure/price list ... 

•  C.O.D. = cash on delivery 
)T"),
        templateText(QStringLiteral("Sales Letters"), {TemplateMode::Letters}, R"T(
Sales Letters 

A sales letter introduces a product or service and tries to persuade the reader to act. Here is an example:

Example Letter
Pageright Document Services
45 Main Street
Springdale, AR 72764

October 18, 2027

Mr. XX
XX Consulting

200 Pine Street
Springdale, AR 72762 

Dear Mr. XX: 

Do you have trouble finding the time to format your reports, proposals and letters so that they look truly professional? Well-presented documents make a strong impression on your clients, and that is why it pays to work with a specialist.

At Pageright we have more than twelve years of experience in formatting and laying out business documents of all kinds. Our skilled staff know all of the leading word-processing programs. Call us today at 555-0147 for a free estimate, or to make an appointment at a time that suits you.

Yours truly, 

(signature here)

Your Name

Sales Director

)T"),
        templateText(QStringLiteral("Sales Letters"), {TemplateMode::Sentences, TemplateMode::Phrases}, R"T(
Useful Key Phrases 

•  Do you have trouble finding the time to ...? 

•  That is why it pays to work with a specialist who ... 

•  At X we have more than ... years of experience in ... 

•  We will be happy to give you a free estimate. 

•  Call us today at X for details, or to make an appointment at a time that suits you. 
)T"),
        templateText(QStringLiteral("Account Terms and Conditions"), {TemplateMode::Letters}, R"T(
Account Terms and Conditions 

When a customer opens an account, it is good practice to welcome them and to state the terms of the account clearly.

An example letter

Dear ____, 

Thank you for opening an account with Northgate Office Supplies. We are delighted to welcome you as a new customer, and we look forward to a long and successful business relationship. Your account is now open, and you may begin placing orders immediately, by telephone or online. 

I would like to take this opportunity to set out the terms and conditions of your account. All invoices are payable within thirty days of the invoice date. Statements are sent at the beginning of each month and list every invoice that is still open. Please check each statement and let us know at once if there is any difference from your own records. 

As an incentive, we offer a discount of 2% on any invoice that is paid within ten days. This discount is added to any special discounts that you may receive, such as quantity discounts or seasonal promotions, and is calculated on the net total after those discounts. 

We encourage you to take full advantage of this offer, which can add up to a considerable saving over the year. As your credit manager, I will be glad to answer any questions you may have about your account; please give me a call.

)T"),
        templateText(QStringLiteral("Account Terms and Conditions"), {TemplateMode::Sentences, TemplateMode::Phrases}, R"T(
Useful Key Phrases 

•  Thank you for opening an account with ... 

•  I would like to take this opportunity to ... 

•  All invoices are payable within ... of the ... 

•  As your ..., I would be glad to answer ... 

•  We encourage you to take full advantage of ... 

•  As an incentive, we also offer ... 

)T"),
        templateText(QStringLiteral("Claim Letters"), {TemplateMode::Letters}, R"T(
Claim Letters 

Example Letter

Harbor View Travel

310 Ocean Drive

Seabrook, NH 03874 

April 21, 2027

Mr. Thomas Hale, Account Manager

Coastline Printing Company

Portsmouth, NH 03801

Dear Mr. Hale: 

We have worked with your company for more than six years and have always been pleased with your service. 

We were therefore disappointed to find that the 5,000 leaflets delivered last week contain black-and-white photographs. Our written agreement clearly stipulated full-color photographs throughout.

We agree that there seems to have been a communication problem. However, we must ask you to reprint the leaflets with the color photographs we agreed on within two weeks, or refund the full amount we paid.

Yours sincerely, 

(signature here)

Anne Marsh

Marketing Director
)T"),
        templateText(QStringLiteral("Claim Letters"), {TemplateMode::Sentences, TemplateMode::Phrases}, R"T(
Useful Key Phrases 

•  We have worked with your company for more than ... 

•  We were disappointed/surprised/dismayed to find that ... 

•  Our written agreement clearly stipulated ... 

•  We agree that there seems to be a communication problem. 

•  We must ask you to ... or refund the full amount paid. 
)T"),
        templateText(QStringLiteral("Claim Adjustment Letters"), {TemplateMode::Letters}, R"T(
Claim Adjustment Letters

This is the supplier's answer to the claim letter above.

Example Letter

Coastline Printing Company

18 Market Street

Portsmouth, NH 03801

April 26, 2027

Ms. Anne Marsh

Harbor View Travel

310 Ocean Drive

Seabrook, NH 03874 

Dear Ms. Marsh: 

We were very sorry to read your letter of April 21 about the leaflets. We value your business, and we have checked our records and found where the error was made, and we have taken steps to ensure that it does not happen again.

Our photographer will visit you next week to take the photographs again in full color, and we will reprint the leaflets at no extra cost. We are also taking a further 10% off your bill. Thank you for your patience.

Sincerely, 

(signature here)

Thomas Hale

Account Manager

TH/kb
)T"),
        templateText(QStringLiteral("Claim Adjustment Letters"), {TemplateMode::Sentences, TemplateMode::Phrases}, R"T(
Useful Key Phrases 

•  We were sorry to read your letter of ... about ... 

•  We value your business and have already taken steps to ... 

•  We are also deducting a further X percent from your bill. 

•  Thank you for your patience and understanding in this matter. 
)T"),
    };
}
