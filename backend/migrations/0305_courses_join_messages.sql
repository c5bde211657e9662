-- The student's side of teacher courses: joining with a code, the course's messages, the
-- teacher's names, and the homework's due day.
--
--   1. kurs.join_code: six characters of 0-9 and A-F, unique. A course's members and teacher
--      read the course's descriptive columns; the code itself is not readable by clients (a
--      member must not be able to read the codes through the table, the teacher hands it out).
--   2. join_kurs_by_code: the signed-in member (never a guest) joins the active course of a
--      code. Failed attempts are recorded and limited (10 within 15 minutes per user), so that
--      codes cannot be guessed by trying. Because a raised error would undo the record of the
--      attempt, an unknown code is answered with one row whose "fehler" is 'INVALID_CODE'; the
--      other refusals raise ALREADY_ENROLLED, RATE_LIMITED or no_access.
--   3. kurs_nachricht: a teacher's message to a course; read by the course's active members and
--      its teacher; written only by the course's teacher, as himself (the sender is auth.uid()).
--   4. hausaufgabe: written only by the course's teacher, as himself. faellig_am is a day.
--   5. kurs_lehrkraefte: the display names of the teachers of the caller's courses (the caller
--      reads no other column of the teachers' accounts).
--   6. hausaufgabe_geoeffnet_yap: the caller opened a homework of his course (the row of
--      hausaufgabe_abgabe is made when missing; the first opening time stays, as the trigger of
--      the table keeps it).

-- 1. Join codes ----------------------------------------------------------------------------------

alter table public.kurs add column if not exists join_code text;
alter table public.kurs drop constraint if exists kurs_join_code_bicim;
alter table public.kurs add constraint kurs_join_code_bicim check (join_code ~ '^[0-9A-F]{6}$');
create unique index if not exists kurs_join_code_idx on public.kurs (join_code);
alter table public.kurs drop constraint if exists kurs_metin_uzunluk;
alter table public.kurs add constraint kurs_metin_uzunluk
  check (length(name) <= 200 and length(beschreibung) <= 2000 and length(cefr_level) <= 8) not valid;

-- Members and the teacher read every column but the code.
revoke select on public.kurs from authenticated;
grant select (id, name, beschreibung, cefr_level, lehrer_id, is_active, created_at) on public.kurs to authenticated;

-- A member's read of his courses: only his active enrolments count (an inactive one was ended).
drop policy if exists uye_okuma on public.kurs;
create policy uye_okuma on public.kurs for select to authenticated
  using (lehrer_id = (select auth.uid())
         or exists (select 1 from public.kurs_enrollment e
                     where e.kurs_id = kurs.id and e.schueler_id = (select auth.uid()) and e.is_active));

-- 2. Joining -------------------------------------------------------------------------------------

create table ic.kurs_katilim_denemesi (
  user_id uuid not null references auth.users (id) on delete cascade,
  at timestamptz not null default now()
);
create index kurs_katilim_denemesi_idx on ic.kurs_katilim_denemesi (user_id, at);
revoke all on ic.kurs_katilim_denemesi from public, anon, authenticated;

create or replace function public.join_kurs_by_code(p_join_code text)
returns table (kurs_name text, lehrer_name text, fehler text)
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_kod text := upper(btrim(coalesce(p_join_code, '')));
  v_kurs public.kurs;
  v_aktif boolean;
begin
  if ic.misafir_mi() then
    raise exception 'no_access: guests cannot join a course' using errcode = '42501';
  end if;
  -- One caller at a time, so that parallel attempts cannot pass the limit together.
  perform pg_advisory_xact_lock(hashtextextended('quillavar:kurs_katilim:' || v_uid::text, 0));
  delete from ic.kurs_katilim_denemesi where user_id = v_uid and at < now() - interval '15 minutes';
  if (select count(*) from ic.kurs_katilim_denemesi where user_id = v_uid) >= 10 then
    raise exception 'RATE_LIMITED: too many join attempts, try again later' using errcode = 'P0001';
  end if;

  select k.* into v_kurs from kurs k where k.join_code = v_kod and k.is_active;
  if v_kurs.id is null then
    insert into ic.kurs_katilim_denemesi (user_id) values (v_uid);
    return query select null::text, null::text, 'INVALID_CODE'::text;
    return;
  end if;

  select e.is_active into v_aktif from kurs_enrollment e where e.kurs_id = v_kurs.id and e.schueler_id = v_uid;
  if v_aktif then
    raise exception 'ALREADY_ENROLLED: already a member of this course' using errcode = 'P0001';
  elsif v_aktif is not null then
    -- Ended by the teacher: the code does not undo it.
    raise exception 'no_access: your membership of this course was ended' using errcode = '42501';
  end if;
  if v_kurs.lehrer_id = v_uid then
    raise exception 'no_access: the teacher of a course is not its student' using errcode = '42501';
  end if;

  insert into kurs_enrollment (kurs_id, schueler_id) values (v_kurs.id, v_uid);
  return query
    select v_kurs.name, coalesce((select u.full_name from kullanicilar u where u.id = v_kurs.lehrer_id), ''), null::text;
end
$$;
revoke all on function public.join_kurs_by_code(text) from public, anon, authenticated;
grant execute on function public.join_kurs_by_code(text) to authenticated;

-- 3. Messages ------------------------------------------------------------------------------------

-- The caller teaches the course (runs as the owner: it reads the course).
create or replace function ic.kurs_ogretmeni_mi(p_kurs_id uuid) returns boolean
language sql stable security definer set search_path = pg_catalog, public as $$
  select exists (select 1 from kurs k where k.id = p_kurs_id and k.lehrer_id = auth.uid())
$$;
revoke all on function ic.kurs_ogretmeni_mi(uuid) from public, anon, authenticated;
grant execute on function ic.kurs_ogretmeni_mi(uuid) to authenticated;

-- The caller is an active member of the course (runs as the owner: it reads the members).
create or replace function ic.kurs_uyesi_mi(p_kurs_id uuid) returns boolean
language sql stable security definer set search_path = pg_catalog, public as $$
  select exists (select 1 from kurs_enrollment e
                  where e.kurs_id = p_kurs_id and e.schueler_id = auth.uid() and e.is_active)
$$;
revoke all on function ic.kurs_uyesi_mi(uuid) from public, anon, authenticated;
grant execute on function ic.kurs_uyesi_mi(uuid) to authenticated;

create table public.kurs_nachricht (
  id uuid primary key default gen_random_uuid(),
  kurs_id uuid not null references public.kurs (id) on delete cascade,
  -- the sender: always the course's teacher who wrote it
  lehrer_id uuid references public.kullanicilar (id) on delete set null default auth.uid(),
  titel text not null default '' check (length(titel) <= 200),
  text text not null default '' check (length(text) <= 4000),
  created_at timestamptz not null default now()
);
create index kurs_nachricht_kurs_idx on public.kurs_nachricht (kurs_id, created_at desc);

alter table public.kurs_nachricht enable row level security;
revoke all on public.kurs_nachricht from public, anon, authenticated;

create policy uye_okuma on public.kurs_nachricht for select to authenticated
  using ((select ic.kurs_uyesi_mi(kurs_id)) or (select ic.kurs_ogretmeni_mi(kurs_id)));
create policy ogretmen_ekleme on public.kurs_nachricht for insert to authenticated
  with check ((select ic.kurs_ogretmeni_mi(kurs_id)) and lehrer_id = (select auth.uid()));
create policy ogretmen_guncelleme on public.kurs_nachricht for update to authenticated
  using ((select ic.kurs_ogretmeni_mi(kurs_id)))
  with check ((select ic.kurs_ogretmeni_mi(kurs_id)) and lehrer_id = (select auth.uid()));
create policy ogretmen_silme on public.kurs_nachricht for delete to authenticated
  using ((select ic.kurs_ogretmeni_mi(kurs_id)));
grant select, delete on public.kurs_nachricht to authenticated;
grant insert (kurs_id, titel, text) on public.kurs_nachricht to authenticated;
grant update (titel, text) on public.kurs_nachricht to authenticated;

-- The server's clock dates a message; the sender is whoever writes it.
create or replace function ic.kurs_nachricht_yazan() returns trigger
language plpgsql set search_path = pg_catalog as $$
begin
  if current_setting('role') in ('anon', 'authenticated') then
    new.lehrer_id := auth.uid();
    if tg_op = 'INSERT' then
      new.created_at := now();
    else
      new.created_at := old.created_at;
      new.kurs_id := old.kurs_id;
    end if;
  end if;
  return new;
end
$$;
revoke all on function ic.kurs_nachricht_yazan() from public, anon, authenticated;
create trigger kurs_nachricht_yazan before insert or update on public.kurs_nachricht
  for each row execute function ic.kurs_nachricht_yazan();

-- 4. Homework: the teacher's writes --------------------------------------------------------------

alter table public.hausaufgabe alter column faellig_am type date using (faellig_am at time zone 'UTC')::date;
-- The author is whoever writes the row; a client cannot name another teacher.
alter table public.hausaufgabe alter column lehrer_id set default auth.uid();

create policy ogretmen_ekleme on public.hausaufgabe for insert to authenticated
  with check ((select ic.kurs_ogretmeni_mi(kurs_id)) and lehrer_id = (select auth.uid()));
create policy ogretmen_guncelleme on public.hausaufgabe for update to authenticated
  using ((select ic.kurs_ogretmeni_mi(kurs_id)))
  with check ((select ic.kurs_ogretmeni_mi(kurs_id)) and lehrer_id = (select auth.uid()));
create policy ogretmen_silme on public.hausaufgabe for delete to authenticated
  using ((select ic.kurs_ogretmeni_mi(kurs_id)));
grant insert (kurs_id, titel, adim_tipi, parametre, mod, hedef_soru, faellig_am, is_active)
  on public.hausaufgabe to authenticated;
grant update (titel, adim_tipi, parametre, mod, hedef_soru, faellig_am, is_active)
  on public.hausaufgabe to authenticated;
grant delete on public.hausaufgabe to authenticated;

-- 5. Teachers' names -----------------------------------------------------------------------------

-- Runs as its owner (reads kullanicilar past its row rule), and shows only the name of the
-- teachers of the courses the caller is an active member of.
create or replace view public.kurs_lehrkraefte as
  select u.id, u.full_name
    from public.kullanicilar u
   where u.id in (select k.lehrer_id from public.kurs k
                    join public.kurs_enrollment e on e.kurs_id = k.id
                   where e.schueler_id = auth.uid() and e.is_active);
revoke all on public.kurs_lehrkraefte from public, anon, authenticated;
grant select on public.kurs_lehrkraefte to authenticated;

-- 6. Opened --------------------------------------------------------------------------------------

create or replace function public.hausaufgabe_geoeffnet_yap(p_hausaufgabe_id uuid)
returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.hausaufgabe_uyesi_sart(p_hausaufgabe_id);
begin
  insert into hausaufgabe_abgabe as a (hausaufgabe_id, schueler_id)
  values (p_hausaufgabe_id, v_uid)
  on conflict (hausaufgabe_id, schueler_id) do update set updated_at = now();
end
$$;
revoke all on function public.hausaufgabe_geoeffnet_yap(uuid) from public, anon, authenticated;
grant execute on function public.hausaufgabe_geoeffnet_yap(uuid) to authenticated;
