// Letter templates of the Thank category, thank-you
// letters for advice, service, care, work, praise and volunteering.
// Each text is kept in its source form (see templateText): a line "~~~"
// marks where one write of a long text ends and the next begins.
#include "letters/TemplateCatalogue.h"

// Returns the Thank category's texts as 21 entries: seven topics ("Advice...", "Business...",
// "Doctor...", "Job...", "Religious...", "Someone...", "Volunteer..."), each given once for each
// of the three kinds. Each entry lists exactly one kind, so no text is shared between kinds.
// TemplateCatalogue::find matches the topic string exactly and case-sensitively against a node's
// text, so each string here, including its trailing "...", has to stay identical to the topic
// node's text, or that node will show nothing.
QList<TemplateText> thankTemplates()
{
    // Entries go topic by topic, in the order Letters, Sentences, Phrases. Each raw string opens
    // with an LF right after R"T(, which templateText drops, and closes with an LF before )T",
    // which becomes the CR LF every text ends with. Every entry leaves the write argument at its
    // Whole default. The "~~~" lines split a text into runs. They appear in every Phrases text and
    // in the Sentences texts of Job, Someone and Volunteer. Because runs are whole lines, joining
    // them gives back the text without the marker lines. Letters texts have no marker, so each is
    // a single run.
    return {
        templateText(QStringLiteral("Advice..."), {TemplateMode::Letters}, R"T(
Thank someone for accepting your advice or recommendation
Letter 1:
I was delighted to hear that you followed my advice and bought a home of your own instead of renting for another year. Many young people think a house is out of reach, but you proved that with careful saving and a sensible choice it is possible. Your new home is affordable, it is in a good neighborhood, and its value is likely to grow over the years. I wish you many happy years there.
Letter 2:
Thank you for taking my advice and joining our payroll savings plan. It may seem like a small step now, but a little set aside from every paycheck adds up faster than most people expect. By the time you need it for a car, a home or an emergency, you will have a fund that you hardly noticed building. I am glad to see a new employee start out so wisely, and I am sure you will not regret it.
Letter 3:
I was pleased to learn that XX has decided to try the four-day working week I recommended last spring. Your employees will welcome the longer weekends, and I believe you will soon see fewer absences, better morale and no loss of output. Thank you for trusting my judgment on such an important change. Let me know how the first months go; I would be glad to help with any adjustments.
Letter 4:
Thank you for following my suggestion and installing an air filtration system in your workshop. The dust from sanding and sawing is a real danger to the lungs, and your workers will breathe easier. Cleaner air also means less dust on your finished pieces and longer life for your tools. I appreciate your concern for your staff and your willingness to act so quickly.
)T"),
        templateText(QStringLiteral("Advice..."), {TemplateMode::Sentences}, R"T(
Sentences
1. Thank the reader for following your advice or acting on your recommendation.
Thank you for putting the new procedures into practice so quickly. The whole office has noticed the difference already.
I am grateful that you made the changes I recommended in my report. It cannot have been easy to rearrange the whole schedule.
Thank you for taking the advice of the reviewers so seriously, even where it meant rewriting whole chapters.
I appreciate your decision to drop the Your_City proposal as I suggested. I know how much work you had already put into it.
Thank you for agreeing to talk with the other party before taking legal action. It shows sound judgment.
I was pleased to learn that my suggestions worked so well for you and your staff.
2. Reinforce the benefits the reader will gain through this action.
The new procedures will save your department many hours each month, with fewer errors.
These changes should cut your costs and make your daily work easier.
Your revised manuscript will be much stronger for it, and the publisher will see that.
A friendly talk may settle the matter without the cost and strain of a lawsuit.
You will soon see the results in your sales figures.
3. Close with a word reassurance.
I am confident that you have made the right decision for your company.
Please call me if any questions come up along the way. I will be glad to help.
You can count on my help whenever you need it.
I have no doubt that this step will serve you well.
I believe time will show that your choice was a wise one.
I will be glad to hear how things turn out.
Once again, thank you for your trust.
)T"),
        templateText(QStringLiteral("Advice..."), {TemplateMode::Phrases}, R"T(
Phrases
1. Thank the reader for following your advice or acting on your recommendation.
Acting so promptly on my advice
Appreciate your decision to
Following my recommendation so closely
Glad you decided to
Good to hear that you
Grateful that you listened
I am delighted that you
I was pleased to learn that
It was good of you to
Many thanks for trusting
My sincere thanks for
Pleased that my suggestion
So glad you chose to
Thank you for accepting
Thank you for putting into practice
Thanks for giving my idea a try
Thanks for taking the time to
Very wise of you to
We appreciate your willingness
Your decision to follow
~~~
Your trust in my judgment
2. Reinforce the benefits the reader will gain through this action.
A real improvement in
A step in the right direction
Better results for everyone
Bound to pay off in the end
Cut your costs considerably
Far fewer problems down the road
Great savings of time and money
In the long run you will find
It will make your work easier
Less worry and more time
Make a real difference
More satisfied customers
Peace of mind for you and your family
Save you many hours
Should increase your profits
Stronger than before
The benefits will be clear
Will help you avoid
Will improve the quality of
~~~
Will soon show in
You will soon see
3. Close with a word reassurance.
All will go well, I am sure
Call me any time
Confident that you chose wisely
Count on my help at any time
Do not hesitate to ask
Feel free to call on me
Glad to be of help
I am sure you will not regret
I have no doubt that
I will be happy to assist
If any questions come up
Let me know how things go
No need to worry about
Please keep me informed
Rest assured that
Should you need anything else
The right decision for everyone concerned
Time will prove you right
We stand behind you
You are on the right track
You made a wise choice
)T"),
        templateText(QStringLiteral("Business..."), {TemplateMode::Letters}, R"T(
Thank a business for good service, low prices, or professional courtesies

Letter 1:

I want to thank you, and especially Mrs. XX at your Main Street office, for the way Your_City Savings Bank handled the forged checks drawn on my account last month. I was upset and confused when I first came in, but Mrs. XX listened patiently, explained every step and had the whole matter settled within a week.
Your bank advertises friendly, personal service, and in my case it delivered exactly that. I have banked with you for eleven years, and after this experience I intend to stay for many more.

Letter 2:

When my car broke down on the highway last Friday, I expected the worst. Instead the mechanics at XX Garage had it towed, found the problem within an hour, and charged me less than half of what I had been quoted elsewhere for the same repair.
Honest work at a fair price is not easy to find these days. Thank you for getting me back on the road so quickly and so cheaply. You can be sure I will recommend you to my friends and neighbors, and bring my car to you for its regular service.

Letter 3:

Thank you for your prompt delivery of the two hundred meters of nylon rope for our sailing school. Your prices were well below those of any other supplier we contacted, and the quality is excellent. The rope has already been put to good use on our boats. We will certainly order from you again when the new season begins.

Letter 4:

Last week we received a shipment of steak knives instead of the dinner forks we had ordered for our restaurant. I called XX Cutlery expecting a long argument, but your customer service staff apologized at once and arranged for the right forks to arrive the very next day.
You even let us keep the knives at a generous discount. Such courtesy is rare, and we are grateful. Please share our thanks with your staff at the Your_City Service Center.
)T"),
        templateText(QStringLiteral("Business..."), {TemplateMode::Sentences}, R"T(
Sentences

1. State your appreciation immediately

Thank you for the fast delivery of the garden tools I ordered from your catalog last week. They came two days sooner than promised.
I want to thank you for the special offer you made to new members of your book club. It was a very pleasant surprise.
Thank you for keeping your prices so low, even when costs are rising everywhere else. It makes a real difference to a family like ours.
I am grateful to your sales clerk for spending nearly an hour helping me find the correct part for my grandmother's old brass lamp.
Welcome to Your_City! Thank you for the excellent work you have already done on our roof. Your crew arrived on time every single morning.

2. Compliment your reader on a job well done

Your order department is a model of speed and accuracy. Every item was packed with care and exactly as described.
The books arrived in perfect condition, and your offer was the best I have seen from any club.
Your shop proves that good quality and low prices can go together, and your staff is always friendly.
Your clerk's patience and knowledge made a tiresome errand a pleasure. She clearly knows her stock.
Joe XX and his crew did careful, tidy work, and they finished a full day ahead of schedule, which we had not expected.

3. Suggest possible future action while thanking the reader for the good service.

You can be sure that I will order from you again, and often.
I will tell my friends about your book club and your generous offer. Several of them are keen readers.
From now on, your store will be my first stop for hardware and household goods.
I plan to come back next month for the matching shades, and I will ask for your clerk again.
We will call on your company again when we repair the garage next spring, and we will gladly recommend you to our neighbors.
Businesses like yours make Your_City a better place to live, and I look forward to dealing with you for many years to come.
)T"),
        templateText(QStringLiteral("Business..."), {TemplateMode::Phrases}, R"T(
Phrases

1. State your appreciation immediately

A note of thanks for
A word of appreciation for
Allow me to thank you for
Appreciate your courtesy
Deeply grateful for
Delighted with the way
Grateful for your help with
Happy to tell you that
I must tell you how much
I want to thank you for
I was so pleased when
It was kind of you to
Many thanks for your kindness
My compliments on
My sincere thanks for
Our heartfelt thanks for
Please accept my thanks for
Pleased with the service
Thank you for the prompt delivery
Thank you so much for
~~~
Thanks to your efforts
The fast delivery of
This is just a short note to
Very grateful for
We appreciate your
Writing to thank you for

2. Compliment your reader on a job well done

A credit to your company
A model of efficiency
A pleasure to deal with
Above and beyond what I expected
Always courteous and helpful
An excellent job
Arrived in perfect condition
Beautifully done from start to finish
Best prices in town by far
Careful and thorough work
Courteous and efficient staff
Done with great care
Exactly what I needed
Excellent quality at a fair price
~~~
Exceeded my expectations
Fast and friendly service
Finished ahead of schedule
First-class service
Good value for money
Helpful advice and friendly faces
Honest and reliable
Impressed by your staff
It is rare to find
Knows the business well
Made a difficult job easy
Never had better service
No trouble at all
Outstanding work by your crew
Patient and knowledgeable
Prompt and accurate
Quick to respond
Quality you can count on
Really first-rate
Service with a smile
Skilled and professional
Speed and accuracy in every order
~~~
Superb craftsmanship
The kind of service that
Tidy and careful work
Truly exceptional attention to detail
Your staff went out of its way

3. Suggest possible future action while thanking the reader for the good service.

A customer for life
Already planning my next order
Be back soon with another order
Count on my business
Eager to do business with you again
From now on, my first stop
Glad to recommend you
Happy to tell my friends
I will be back for
I will gladly recommend you
Keep up the good work
Look forward to doing business
~~~
Looking forward to our next
Many more orders to come
My friends will hear about
Next time I need
Our next repair project
Plan to order again
Please send me your catalog
Recommend your firm to others
Return next season for more
Shall call on you again
Tell my neighbors about you
Thank you again for
The next time we need
Use your services again
Visit your store again
We will be in touch
Will certainly order again
Will keep you in mind
You have won a loyal customer
Your name will be first on our list
)T"),
        templateText(QStringLiteral("Doctor..."), {TemplateMode::Letters}, R"T(
Thank a doctor or health care facility

Letter 1:

I would like to thank you and the staff of the emergency room for the care you gave my son late on Saturday night, when he cut his hand badly on a broken window. Though the waiting room was full and it was nearly two in the morning, you took the time to calm him down, explained what you were doing, and closed the wound with seven neat stitches. The cut has healed beautifully, and my son proudly shows the scar to his friends.

Letter 2:

My husband and I are writing to thank your hospital for the speed and kindness with which your billing office handled our insurance forms after my fall during our vacation. Being ill far from home is frightening enough, and forms for a foreign insurance company could have been a nightmare. Your staff completed everything within two days, sent the papers to our insurer, and even called our hotel to make sure we had no questions.

Letter 3:

We cannot thank you enough, Doctor XX, for seeing our mother through her long and serious illness this winter. On the days when we feared the worst, you never gave up on her, and you always found time to answer our questions honestly and gently. Today she is back in her own home, working in her garden and enjoying her grandchildren. We know that she owes her recovery to your skill, your patience and your care.

Letter 4:

Our mother, Ruth XX, died at your hospital last week, and we are very grateful for the care she received there. The nurses on the fourth floor treated her with tenderness and dignity, and they made us feel welcome at her bedside at any hour. Your doctors were honest with us and did everything possible to keep her comfortable. It made a sad time easier to bear, and we will always remember your kindness.
)T"),
        templateText(QStringLiteral("Doctor..."), {TemplateMode::Sentences}, R"T(
Sentences

1. State your appreciation immediately as the reason of your letter.

We want to thank you for the wonderful care you gave me and our baby daughter during her birth last week. We are home now, and all is well.
I am writing to thank you for saving our daughter's life after her accident in March.
Our family would like to thank the staff of the XX Care Home for the loving care you gave our mother during her last illness. It meant a great deal to all of us.
I want to thank you and your team for helping me walk again after my hip operation. I never thought I would be able to do it so soon.
Thank you for the comfort and care you gave our father in his final months. You made a hard time much easier for all of us.
I am grateful to you for treating our son so quickly when he broke his arm at the playground. He was frightened, and you put him at ease at once.

2. Compliment your reader

Your calm voice and steady hands made a long and difficult birth feel safe. You were always there.
Your quick thinking and great skill made all the difference in those first critical hours. The whole team worked together perfectly.
Your nurses treated our mother with patience, warmth and respect, and always had time for a kind word. She felt at home there.
You pushed me hard when I needed it, and you were patient when I needed that even more. Each session made me stronger.
Doctor XX and the nurses of the hospice made every one of his days as peaceful as possible. He spoke of you very warmly.
You were gentle with him, and you explained everything in words a six-year-old could understand. He even asked to come back!

3. Express a final note of confidence

We know that other mothers in your care will be as lucky as I was. Thank you again.
Our daughter is home again, and we are sure she will grow up healthy and strong. We owe you more than we can say.
We will not hesitate to recommend your home to any family who needs such care.
I am confident that I will be back on the tennis court by summer, thanks to your good work.
We could not have wished for better people to be with our father at the end. We will always be grateful.
Thanks to you, he will be climbing trees again before long. Thank you for everything.
)T"),
        templateText(QStringLiteral("Doctor..."), {TemplateMode::Phrases}, R"T(
Phrases

1. State your appreciation immediately as the reason of your letter.
A heartfelt thank you for
A letter of thanks for
After my stay in your hospital
All of us are grateful for
Because of your care
Deeply grateful for the care
Ever since my operation
For all you did for
Grateful beyond words for
Heartfelt thanks to you and your staff
I am writing to thank you
I cannot thank you enough for
I must tell you how grateful
I want you to know how much
In appreciation of your care
~~~
It is hard to find the words
Many thanks for your care of
My family joins me in thanking
My sincere thanks for
On behalf of our whole family
Our deepest gratitude for
Please accept our thanks for
Thank you for saving
Thank you for the care you gave
Thank you for your kindness to
The care you gave our mother
This letter comes to thank you
We owe you so much for
We want to thank the staff of
With deep gratitude for

2. Compliment your reader

A comfort to the whole family
~~~
A credit to your profession
Always ready with a kind word
Always took the time to explain
Calm and reassuring
Caring and professional
Compassion and skill
Did everything possible
Gentle and patient
Great skill and kindness
Honest with us at every step
Kept us informed
Knew just what to do
Made a frightening time easier
Made us feel welcome
Never too busy to listen
Outstanding medical care
Patient with all our questions
Quick thinking and great skill
Respect and dignity
~~~
Skilled and caring staff
Steady hands and a calm voice
Thanks to your skill
The finest care we could hope for
The nurses were wonderful
Treated him like family
Warm and attentive
We felt in good hands
You gave us hope

3. Express a final note of confidence

A full and speedy recovery
Back on my feet in no time
Could not have been in better hands
Every confidence in
Glad to recommend you
Healthy and strong again
I am confident that
I know that others will
I will always remember
~~~
In good hands with you
Is doing very well now
Looking forward to the day
Never forget your kindness
Now in good health
Now back at home
Others will be as lucky
Rest easier knowing that
Soon be back to normal
Sure that your patients
Thanks to you, he is
The future looks bright
Trust you completely
We are certain that
We feel fortunate to have
We know that
We will always be grateful
Will be home soon
Will recommend you to
With confidence in
Your care made the difference
)T"),
        templateText(QStringLiteral("Job..."), {TemplateMode::Letters}, R"T(
Thank someone for a job well done
Letter 1:

Thank you for the careful and thorough work you did on the XX project. Every figure was checked, every deadline met, and your report was clear enough for anyone to follow. Work of this quality does not go unnoticed, and I am proud to have you on our team.

Letter 2:

I got my motorcycle back today, and I want you to know how pleased I am with the luggage carrier you built for it. It fits perfectly, it is solid without being heavy, and it matches the lines of the bike as if it had come from the factory.
I have already taken it on a three-day trip through the mountains, and it held everything I needed without a single rattle. Thank you for your fine craftsmanship.

Letter 3:

Last Tuesday my elderly mother came into your shop to buy a new winter coat, and your clerk, Mrs. XX, spent nearly an hour helping her. Mrs. XX found a chair for her, brought coats to her one at a time, and then carried her parcel to the taxi. Please thank her for us.

Letter 4:

I want to thank every member of the team for the excellent work on the XX project. Our customer called me this morning to say that the new system is working even better than promised, and that he plans to give us his next contract as well. Well done, all of you!
)T"),
        templateText(QStringLiteral("Job..."), {TemplateMode::Sentences}, R"T(
Sentences

1. Extend sincere congratulations or thanks for the job well done.

Thank you, Jim XX, for the prompt and fair way you handled our insurance claim after the spring flood.
Congratulations on the first issue of the company newsletter, which arrived on my desk this morning.
Thank you for gathering all the data I needed for my presentation to the board of directors last week.
Thank you for all the hard work you put into planning our holiday celebration this year.
Congratulations on the great success of this year's food drive. It was the best in the history of our company.
Thank you for the kind and thoughtful care you have given my mother at the Your_City Home for Seniors.
I want to thank you for keeping our deliveries moving during the truckers' strike last month.
Thank you for the wonderful decorations you made for the office party on Friday.
Congratulations on your excellent project proposal, and thanks for all the evenings you gave it.

2. Explain why the person's performance deserves commendation.

You came to see the damage the day after the water went down, and the check arrived within a week. That is service we will not forget.
The newsletter is lively, well written and full of news that everyone wants to read. Several people have already asked when the next issue will appear.
Your figures were accurate and complete, and your charts made them easy to understand. The board was very impressed.
~~~
Thanks to your careful planning, everything ran smoothly from the first toast to the last dance, and everyone had a great time.
You collected more food than ever before, and many families in our town will have a better winter because of you.
You treat her with patience and respect, and she looks forward to your visits every day. It means a great deal to our whole family.
Because of your extra effort and your long hours, not one of our customers had to wait for an order.
The room looked so festive that people are still talking about it. You turned a plain office into a winter garden.
Your proposal was clear, well researched and convincing, and the committee approved it at its first meeting.

3. End with a reinforcing, positive comment

It is good to know that our company is in such capable hands.
I look forward to reading the next issue, and to many more after that.
I could not have done it without you, and I will not forget it.
You have set a high standard for next year, and we are all grateful.
My family and I are thankful for everything you do for her.
We are lucky to have people like you on our staff. Keep up the good work!
Once again, thank you for a job very well done.
I am sure this is only the first of many successes for you.
)T"),
        templateText(QStringLiteral("Job..."), {TemplateMode::Phrases}, R"T(
Phrases

1. Extend sincere congratulations or thanks for the job well done.

A big thank you for
A job well done on
All of us want to thank you for
Allow me to congratulate you on
Congratulations on the success of
Congratulations to the whole team
Extend my sincere thanks for
Grateful for the fine work you did
Heartiest congratulations on
I am writing to thank you for
I want to recognize your work on
In appreciation of your efforts
It was a pleasure to see
Many thanks for the hard work on
My compliments on the way you
My warmest thanks for
Please accept my thanks for
Sincere congratulations on
~~~
Thank you for the extra effort
Thanks for a superb job on
This is just a note to say
We are all grateful for
Well done on

2. Explain why the person's performance deserves commendation.

A fine example for others
Accurate and complete in every detail
Always ready to help
Because of your extra effort
Beyond what anyone expected
Careful planning made it possible
Clear, well organized and convincing
Despite the short deadline
Did not rest until
Everything ran smoothly thanks to you
Exactly what we needed
Finished ahead of schedule
Gave up your evenings to
~~~
Handled every problem with calm
Impressed everyone who saw it
In spite of the difficulties
Kept our customers happy
Made a real difference to
Met every deadline
No detail was too small
Not a single complaint
Patience and good humor
Set a new record in
Showed great skill in
The results speak for themselves
Thorough, fair and speedy
Took the initiative to
Went out of your way to
Your hard work paid off

3. End with a reinforcing, positive comment
A credit to our company
A real asset to the team
Again, my sincere thanks
An example for all of us
Count on you again
Deserves the highest praise
~~~
Everyone is proud of you
Glad to have you with us
Great things ahead for you
I look forward to working with you
In capable hands
Just the first of many successes
Keep up the good work
Lucky to have you on our staff
Many more successes to come
My thanks once again
Our whole family is grateful
Please accept my best wishes
Proud to work beside you
Set a high standard
Thanks again for a job well done
The best is yet to come
Truly appreciated
We could not have done it without you
Well done, and thank you
With gratitude and admiration
You make us all look good
)T"),
        templateText(QStringLiteral("Religious..."), {TemplateMode::Letters}, R"T(
Thank a religious leader
Letter 1:

Since you came to our parish three years ago, our congregation has come alive again. Your sermons are thoughtful, honest and often joyous, and they speak to the problems we face every day. Attendance has almost doubled, young families have joined us, and there is a new spirit of friendship among us. We thank you for all you have given us, and we pray that you will stay with us for many years.

Letter 2:

Your sermon last Sunday on forgiveness moved me more than I can say, and I was grateful that you took the time to talk with me after the service. Your words helped me see an old quarrel in my family in a new light, and I have since written to my brother for the first time in years. He answered within the week, and we are going to meet at Easter.
Letter 3:

My wife and I want to thank you for the time and patience you gave our son during his troubles this past year. When he would not listen to us, he listened to you. You never judged him, and never once gave up on him. Today he is back in school, working hard and looking to the future with hope. We know how much of that we owe to you.

Letter 4:

During the last weeks of our mother's life, you visited her every day, no matter how busy you were. You read to her, prayed with her and simply held her hand when she was too tired to talk.
Your visits brought her great peace, and they brought comfort to all of us as well. We will never forget your kindness, and we thank you with all our hearts.
)T"),
        templateText(QStringLiteral("Religious..."), {TemplateMode::Sentences}, R"T(
Sentences

1. State your appreciation immediately

Thank you for the beautiful Christmas Eve service, which so many of us will remember for years. It was the perfect start to our holiday.
We want to thank you for the wonderful wedding ceremony you performed for us on Saturday. It was everything we had hoped for.
I want to thank you for the fine music you and the choir have brought to our church this year.
Thank you for the time and energy you have given to the young people of our parish.
I am grateful for the help and patience you showed me when I was struggling with my faith last winter.
Thank you for the Sunday services that have meant so much to my family this past year. We look forward to them every week.

2. Compiment your reader on his or her performance

The candlelight, the carols and your gentle words made it a truly joyful evening for young and old.
Your words about love and patience were just right, and our guests are still talking about them.
The choir has never sounded better, and the new hymns have lifted everyone's spirits. People hum them on their way home!
The youth group has grown from six members to thirty, and that is your doing. You have a real gift for reaching them.
You listened without judging and answered my doubts with honesty and kindness.
Your sermons are always clear and thoughtful, and they give us something to think about all week.

3. Express a final word of appreciation and encouragement

We are blessed to have you with us, and we look forward to next year's service already.
Thank you again for making our day so special. We hope to see you often in the years ahead.
Please keep up the wonderful work, and know that it is deeply appreciated.
The young people are lucky to have you, and so are their parents.
I will always be grateful for your wise guidance and your warm friendship.
May you continue to guide and inspire us for many years to come.
)T"),
        templateText(QStringLiteral("Religious..."), {TemplateMode::Phrases}, R"T(
Phrases

1. State your appreciation immediately

A note to thank you for
After your sermon on Sunday
All of us are grateful for
Allow me to express my gratitude
Deeply thankful for
From the bottom of my heart
Grateful for the time you gave
Heartfelt thanks for
I must tell you how much
I want to thank you for
It meant so much to us
My family joins me in thanking you
My heartfelt gratitude for
On behalf of the congregation
Our deepest thanks for
Please accept our thanks for
Since you came to our parish
Thank you for the beautiful service
Thank you for your kindness
Thank you so much for
~~~
Thanks for being there when
The whole parish is grateful
This letter comes with thanks for
We are truly grateful for
We want you to know
With deep appreciation for
Words cannot express our thanks

2. Compiment your reader on his or her performance

A beautiful and moving ceremony
A gift for reaching young people
A joy to listen to
A real blessing to us all
Always ready to listen
An inspiring sermon
Brought us closer together
Clear and thoughtful words
Comforted us in our sorrow
Filled the church with joy
Full of warmth and wisdom
Gave us new hope
Helped me through a hard time
~~~
Honest and caring
Lifted everyone's spirits
Made the day so special
Moved many of us to tears
Never too busy to help
Patient and understanding
Reached the hearts of
Spoke to each one of us
Still talking about your words
Strengthened my faith
The choir never sounded better
The music was glorious
The perfect words for
Thoughtful and inspiring
Touched our hearts
Truly uplifting
Wisdom and kindness
With such warmth and humor
You have a rare gift for
You listened without judging
Your words stay with me

3. Express a final word of appreciation and encouragement

A blessing to our community
~~~
Again, our heartfelt thanks
Blessed to have you with us
Continue your fine work
Grateful for your guidance
Hope to hear you again soon
Keep up the wonderful work
Look forward to next Sunday
May God bless you
May you continue to inspire
Many more years with us
Our prayers are with you
Please know that
Thank you once again
The whole family thanks you
Truly appreciated
We are fortunate to have you
We count on you
We will always remember
Will always be grateful
With gratitude and affection
With love and thanks
Wishing you every blessing
Your work is appreciated
)T"),
        templateText(QStringLiteral("Someone..."), {TemplateMode::Letters}, R"T(
Thank someone for a compliment or praise
Letter 1:

Thank you for your lovely note after your visit last weekend. It was kind of you to say such generous things about our children and their manners at the table. It was very good to hear that they made such a fine impression.
We read your note aloud at dinner, and the children were so proud that they have been on their very best behavior ever since. We hope you will come and stay with us again soon.

Letter 2:

Your note of encouragement arrived just when we needed it most. Raising money for the new library wing has been harder than any of us expected, and some days it has been difficult to keep going.
Knowing that people like you believe in what we are doing gives us the strength to carry on. I have shared your note with the whole committee, and it lifted everyone's spirits.
Thank you for your support, your generous gift and your kind words.

Letter 3:

Thank you for your kind remarks about our work on the new testing process. It took many months and a great deal of trial and error, and it is good to know that the results are noticed and appreciated. I have passed your letter on to the engineers who did most of the work, and they were pleased to read it.

Letter 4:

Thank you for your warm letter about my weekly column. A writer never knows who is reading, and it is a real pleasure to hear that my thoughts on gardening have helped you enjoy your own backyard and your vegetable patch.
Letters like yours are the best part of my job. I hope you will keep reading, and please write to me again whenever you like.
)T"),
        templateText(QStringLiteral("Someone..."), {TemplateMode::Sentences}, R"T(
Sentences

1. Express your thanks for the person's thoughtfulness

Thank you for your kind letter about your stay at the XX Inn last month. We are glad you enjoyed your visit.
It was thoughtful of you to write to us about the service you received at the XX Guest House during your holiday.
Thank you for taking the time to tell me how pleased you were with our sales manager, Ellen XX, during the trade fair.
I was delighted to receive your note about my speech at the Your_City Rotary Club dinner last Thursday.
Thank you for your generous comments on the presentation our team gave at your offices on Monday.
It was kind of you to write after our performance of the spring concert in the park.
Thank you for your letter praising the training courses we held for your staff this winter.
I appreciate your thoughtful note about the work of XX and Company on your new building.
Your kind words about my lecture came as a very pleasant surprise. Thank you for writing.
Thank you for writing to tell us how much you enjoyed the play on its opening night.

2. Comment on the pleasure the compliment or praise gave you

Your letter made our day, and it reminded us why we do this work. It now hangs in our front office.
It is always a pleasure to hear from a satisfied guest, and your words meant a great deal to all of us. We work hard to make every guest feel at home.
Ellen has worked very hard this year, and I was delighted to hear that her efforts have been noticed by her customers.
It is not often that a speaker hears such warm comments, and I have read your note more than once. It will stay in my desk drawer for a long time.
~~~
Your praise was a real encouragement to a team that had worked late many nights to prepare. They were thrilled.
We all felt proud when we read your letter, and it was a fine reward for months of hard rehearsals.
It is good to know that the courses were useful, and that your staff enjoyed them as much as we did. We hope to work with you again.
3. Tell the reader you will share the praise with the others who were involved.
I have posted your letter on the staff notice board, where everyone can read it. Several people have already thanked me for sharing it.
I will make sure that Ellen and her manager, Robert XX, see your letter this week.
Your kind words will be passed on to every member of the team, who will be very pleased.
I have read your note aloud at our weekly meeting, and it was greeted with warm applause.
The whole cast will be delighted to hear what you wrote about the show!
I will share your comments with our trainers, Mary XX and Tom Grant, who planned the courses.
A copy of your letter will go to everyone at our Your_City office, where it will be read with pride.

4. Close with a final expression of your appreciation

Thank you again for your kindness in writing to us.
Once again, many thanks for your thoughtful and generous letter.
We look forward to welcoming you back soon, perhaps for a longer stay.
Your letter is very much appreciated by all of us here.
Thank you once more for taking the time to write such a kind note.
We hope to see you at our next performance in the autumn.
Please accept our sincere thanks for your support and your loyalty.
)T"),
        templateText(QStringLiteral("Someone..."), {TemplateMode::Phrases}, R"T(
Phrases

1. Express your thanks for the person's thoughtfulness

A note to thank you for
Appreciate your taking the time
Delighted to receive your letter
Good of you to write
How kind of you to
I am grateful for your note
I was touched by
It was thoughtful of you to
Many thanks for your kind words
My sincere thanks for
Nice of you to let us know
Our thanks for your letter about
Pleased to hear from you
Thank you for the generous comments
Thank you for writing about
Thank you so much for
Thanks for the lovely note
~~~
The kind words in your letter
This is to thank you for
Touched by your thoughtfulness
Very kind of you to
We appreciate your letter
What a pleasure to read
Your generous praise of
Your kind letter about

2. Comment on the pleasure the compliment or praise gave you

A real boost to our spirits
A welcome encouragement
Always a pleasure to hear
Brightened my whole week
Delighted to know that
Good to know that
Gave us all great pleasure
Helps us to keep going
I have read it more than once
It made our day
It meant a great deal
~~~
Made all the hard work worthwhile
Nothing pleases us more than
Our staff was thrilled
Proud to learn that
Reminded us why we do this
Such warm words are rare
The best reward of all
Very encouraging to hear
Warmed all our hearts
We all felt proud
We were so pleased
You made us very happy

3. Tell the reader you will share the praise with the others who were involved.

A copy will go to
All of us here will read
Each member of the team will see
Everyone will be delighted to hear
Has been posted on our notice board
~~~
I have passed your letter to
I will make sure that
I will share your comments with
It was read aloud at
My colleagues will be pleased
Our staff deserve much of the credit
Passed on to everyone involved
Shared with the whole team
The credit belongs to
The others will be glad to know
The whole cast will hear
Their hard work made it possible
To be shared with
We will all enjoy reading this
Will be passed on to
Will share your kind words with

4. Close with a final expression of your appreciation

Again, many thanks for your note
~~~
Grateful once more for
Hope to see you again soon
Look forward to welcoming you
Many thanks once again
My warmest thanks
Once again, thank you for
Our sincere appreciation
Please accept our thanks
Thank you again for
Thanks for your support
Thanks once more for writing
Truly appreciated by all of us
We appreciate your kindness
We hope to see you again
With gratitude and warm regards
With many thanks
With our best wishes
Your letter means a lot
Your thoughtfulness is appreciated
)T"),
        templateText(QStringLiteral("Volunteer..."), {TemplateMode::Letters}, R"T(
Thank someone for volunteer work

Letter 1:

Thank you for the many hours you gave us during the holiday season. December is always our busiest month, and this year we could not have managed without you. You were there early and stayed late, and your good cheer made the long days easier for everyone. We are truly grateful, and we hope to see you again next December.

Letter 2:

On behalf of the Adult Learning Center, I want to thank you for your help in our community education program this spring. Your evening classes in basic computer skills were the first to fill up, and several of your students have told us that they now use e-mail to keep in touch with their grandchildren. Your patience made a frightening subject feel easy. We hope you will teach for us again in the fall.

Letter 3:

Now that you have stepped down as organizer of the neighborhood committee, I want to thank you for the six years of hard work you have given to our street. Thanks to you, we have a safer crossing near the school, a cleaner park and a summer fair that everyone looks forward to. You turned neighbors into good friends. We will miss your leadership, but we are glad you will stay on as a member.

Letter 4:

As your two years as leader of our scout troop come to an end, the parents of the troop want to thank you. You took our children camping, hiking and canoeing, taught them to tie knots and read a map, and above all showed them what it means to be honest, helpful and brave. All our sons have grown in confidence under your care, and they will remember you all their lives.
)T"),
        templateText(QStringLiteral("Volunteer..."), {TemplateMode::Sentences}, R"T(
Sentences

1. state your appreciation immediately

Thank you for giving up a week of your vacation to help at our school camp in the mountains this summer. The children and the teachers are still talking about it.
We want to thank you for serving refreshments to the runners at Sunday's charity race, even in the pouring rain. It was a very long and chilly morning.
As your term as president of the parents' association comes to an end, I want to thank you for all you have done for our school and its children.
Thank you for the long hours you gave to the XX Winter Appeal, our most successful campaign ever. Your dedication set an example for every volunteer.
I want to thank you for coming to our high school to talk to the students about the dangers of drunk driving. It cannot have been easy for you.
Thank you for the two years you have spent as leader of our scout troop. Your time and energy have meant a great deal to the boys and their families.

2. Praise your reader for his or her outstanding service

The children loved your nature walks, and the teachers were grateful for an extra pair of capable hands at every meal and round the campfire.
Your table at the halfway point was the most welcome sight on the course, and the runners cheered every time they saw it. Your hot soup was a wonderful idea.
~~~
Under your leadership, the association raised enough money for a new playground and organized the best spring fair in years. You also found time to welcome every new family.
Thanks to your energy and organization, we raised more than forty thousand dollars for the families who need it most.
You spoke honestly and from the heart about your own loss, and the students listened in complete silence. Several of them have since written to thank you.
You led the boys of the XX Troop on hikes and camping trips, and you taught them to look after one another. They have become a real team.

3. Express a final word of gratitude and encourage continued service

We hope you will join us again next summer, as the children are already asking for you.
Thank you again, and we look forward to seeing you at next year's race, whatever the weather, rain or shine.
We are grateful for your service, and we hope you will stay active in the association for many years.
With your help, we can do even better next winter, and we hope you will lead the campaign again.
Please accept our thanks, and we hope you will be able to speak to our students again next spring.
Our sincere thanks for all you have given, and we hope you will continue to help the troop whenever you can.
)T"),
        templateText(QStringLiteral("Volunteer..."), {TemplateMode::Phrases}, R"T(
Phrases

1. state your appreciation immediately

A special thank you for
All of us are grateful for
Appreciate the hours you gave
Before you step down
Deeply grateful for your help
Everyone at the center thanks you
Grateful for your gift of time
I want to thank you for
It is a pleasure to thank you
Many thanks for giving up
My heartfelt thanks for
On behalf of all of us
Our sincere thanks for
Please accept our gratitude for
Thank you for all the hours
Thank you for volunteering
Thanks for lending a hand
The children join me in thanking
~~~
This is to thank you for
Warm thanks for
We could not have managed without
We owe you thanks for
With gratitude for your service
Your generous help with

2. Praise your reader for his or her outstanding service

A wonderful example for others
Always cheerful and willing
An inspiration to everyone
Because of your hard work
Did far more than we asked
Energy and high spirits
Gave your time so freely
Generous with your talent
Made a real difference to
Never too tired to help
Outstanding leadership
Patient and reliable
~~~
Raised more than ever before
Set an example for
Thanks to your efforts
The children loved you
The success of the event is yours
Truly remarkable service
Went beyond the call of duty
You brought out the best in
Your dedication made it possible

3. Express a final word of gratitude and encourage continued service

Again, many thanks
All of us hope you will
Can we count on you again
Come back and join us
Grateful once again for
Hope you will stay involved
Hope to see you again next year
Join us again next season
~~~
Let us know if you can help
Look forward to working with you
Many thanks once more
Our door is always open
Please consider helping again
Sincere thanks for all you gave
Stay with us in the years ahead
Thank you again for your service
Thanks to people like you
The work goes on
Volunteers like you are rare
We hope to count on you again
We need people like you
We will miss your help
Whenever you have time
With heartfelt thanks
Would love to have you back
You are always welcome
Your help is always needed
)T"),
    };
}
